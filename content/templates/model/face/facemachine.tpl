!bundle prefabs/model/facemachine
# The face design machine: its origin is where its mask hangs above the face of a character lying on the
# bed (its first child item, standing on the floor 4.65 below). The cabinet on the right holds the preview
# head and the buttons; the collider covers the cabinet only.
!sprite items/face/facemachine pivot=0.105,0.8375
!sprite items/face/facemask pivot=0.5,0.5
!sprite items/face/facehead
facemachine layer=9
  Model layer=9
    +BoxCollider size=1.7,3.0 offset=2.45,-3.0
    +SpriteRenderer sprite=@facemachine
    Head pos=2.45,-2.5 scale=0.45,0.45
      Sprite pos=0,0.55
        +SpriteRenderer sprite=@facehead
      Face pos=0,0.5
        Brow
          Sprite
            +SpriteRenderer
        Eye
          Sprite
            +SpriteRenderer
        Nose
          Sprite
            +SpriteRenderer
        Mouth
          Sprite
            +SpriteRenderer
        Feature
          Sprite
            +SpriteRenderer
    Btns pos=2.45,-3.25
      Btn1 pos=-0.5,0
        +BoxCollider size=0.4,0.4
        Up
          +SpriteRenderer sprite=@assets/sprite/kit:btn_up color=0.5,0.8,1,1
        Down active=false
          +SpriteRenderer sprite=@assets/sprite/kit:btn_down color=0.5,0.8,1,1
      Btn2 pos=0,0
        +BoxCollider size=0.4,0.4
        Up
          +SpriteRenderer sprite=@assets/sprite/kit:btn_up color=1,0.6,0.7,1
        Down active=false
          +SpriteRenderer sprite=@assets/sprite/kit:btn_down color=1,0.6,0.7,1
      Btn3 pos=0.5,0
        +BoxCollider size=0.4,0.4
        Up
          +SpriteRenderer sprite=@assets/sprite/kit:btn_up color=0.6,0.9,0.5,1
        Down active=false
          +SpriteRenderer sprite=@assets/sprite/kit:btn_down color=0.6,0.9,0.5,1
      Btn4 pos=-0.5,-0.45
        +BoxCollider size=0.4,0.4
        Up
          +SpriteRenderer sprite=@assets/sprite/kit:btn_up color=1,0.4,0.45,1
        Down active=false
          +SpriteRenderer sprite=@assets/sprite/kit:btn_down color=1,0.4,0.45,1
      Btn5 pos=0,-0.45
        +BoxCollider size=0.4,0.4
        Up
          +SpriteRenderer sprite=@assets/sprite/kit:btn_up color=0.8,0.6,1,1
        Down active=false
          +SpriteRenderer sprite=@assets/sprite/kit:btn_down color=0.8,0.6,1,1
      Btn6 pos=0.5,-0.45
        +BoxCollider size=0.4,0.4
        Up
          +SpriteRenderer sprite=@assets/sprite/kit:btn_up color=1,0.8,0.6,1
        Down active=false
          +SpriteRenderer sprite=@assets/sprite/kit:btn_down color=1,0.8,0.6,1
      BtnConfirm pos=0,-0.95
        +BoxCollider size=0.4,0.4
        Up
          +SpriteRenderer sprite=@assets/sprite/kit:btn_square_up color=1,0.85,0.35,1
        Down active=false
          +SpriteRenderer sprite=@assets/sprite/kit:btn_square_down color=1,0.85,0.35,1
    FaceMask pos=0,0.15
      +SpriteRenderer sprite=@facemask
      Light1 pos=-0.5,0.12 active=false
        +SpriteRenderer sprite=@assets/sprite/kit:light_on color=1,0.9,0.3,1
      Light2 pos=-0.25,0.18 active=false
        +SpriteRenderer sprite=@assets/sprite/kit:light_on color=1,0.5,0.6,1
      Light3 pos=0,0.2 active=false
        +SpriteRenderer sprite=@assets/sprite/kit:light_on color=0.5,0.9,1,1
      Light4 pos=0.25,0.18 active=false
        +SpriteRenderer sprite=@assets/sprite/kit:light_on color=0.6,1,0.5,1
      Light5 pos=0.5,0.12 active=false
        +SpriteRenderer sprite=@assets/sprite/kit:light_on color=0.9,0.6,1,1
    EfcPoint pos=0,-1.65
