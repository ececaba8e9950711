!bundle prefabs/model/hairmachinepanel
# The control panel of the two-piece machine: arrows under the preview head, three colour buttons above.
!sprite items/hair/panel pivot=0.5,0
!sprite items/hair/preview_head pivot=0.5,0
hairmachinepanel layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@panel
    Display pos=0,2.12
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
      Color1Btn pos=-0.45,0.52
        +BoxCollider size=0.4,0.4
        Up
          +SpriteRenderer sprite=@assets/sprite/kit:btn_up color=0.13,0.14,0.18,1
        Down active=false
          +SpriteRenderer sprite=@assets/sprite/kit:btn_down color=0.13,0.14,0.18,1
      Color2Btn pos=0,0.52
        +BoxCollider size=0.4,0.4
        Up
          +SpriteRenderer sprite=@assets/sprite/kit:btn_up color=0.39,0.42,0.45,1
        Down active=false
          +SpriteRenderer sprite=@assets/sprite/kit:btn_down color=0.39,0.42,0.45,1
      Color3Btn pos=0.45,0.52
        +BoxCollider size=0.4,0.4
        Up
          +SpriteRenderer sprite=@assets/sprite/kit:btn_up color=0.4,0.23,0.18,1
        Down active=false
          +SpriteRenderer sprite=@assets/sprite/kit:btn_down color=0.4,0.23,0.18,1
      Head pos=0,-0.25 scale=0.45,0.45
        +SpriteRenderer sprite=@preview_head
        Face pos=0,0.5
        FrontHair pos=0,0.55
          Sprite
            +SpriteRenderer
        BackHair pos=0,0.55
          Sprite
            +SpriteRenderer
