!bundle prefabs/model/hairmachine
# The one-piece styling machine: a stand on the right carrying the hood over the seat at its origin and
# a display with the preview head. Its collider covers the stand, the display and the hood's button, not
# the seat.
!sprite items/hair/hood_stand pivot=0.0667,0
!sprite items/hair/hood_dome pivot=0.5,0.4
!sprite items/hair/hood_back pivot=0.5,0
!sprite items/hair/preview_head pivot=0.5,0
hairmachine layer=9
  Model layer=9
    +BoxCollider size=2.0,5.4 offset=1.7,2.7
    +SpriteRenderer sprite=@hood_stand
    Back pos=0,2.6
      +SpriteRenderer sprite=@hood_back
    HeadCover pos=0,5
      +SpriteRenderer sprite=@hood_dome
      ConfirmBtn pos=1.0,0
        +BoxCollider size=0.4,0.4
        Up
          +SpriteRenderer sprite=@assets/sprite/kit:btn_up color=1,0.85,0.35,1
        Down active=false
          +SpriteRenderer sprite=@assets/sprite/kit:btn_down color=1,0.85,0.35,1
    Display pos=1.95,2.65
      LeftBtn pos=-0.45,-0.5
        +BoxCollider size=0.4,0.4
        Up
          +SpriteRenderer sprite=@assets/sprite/kit:btn_up color=0.5,0.8,1,1
        Down active=false
          +SpriteRenderer sprite=@assets/sprite/kit:btn_down color=0.5,0.8,1,1
      RightBtn pos=0.45,-0.5
        +BoxCollider size=0.4,0.4
        Up
          +SpriteRenderer sprite=@assets/sprite/kit:btn_up color=0.5,0.8,1,1
        Down active=false
          +SpriteRenderer sprite=@assets/sprite/kit:btn_down color=0.5,0.8,1,1
      Head pos=0,-0.2 scale=0.45,0.45
        +SpriteRenderer sprite=@preview_head
        Face pos=0,0.5
        FrontHair pos=0,0.55
          Sprite
            +SpriteRenderer
        BackHair pos=0,0.55
          Sprite
            +SpriteRenderer
