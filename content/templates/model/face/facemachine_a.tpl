!bundle prefabs/model/facemachine_a
# The second face design machine: a cabinet with the preview head and the buttons, and an arm whose mask
# slides right over the face of a character lying on the bed (its first child item, 3.44 to the right).
!sprite items/face/facemachine_a pivot=0.5,0
!sprite items/face/mask_a pivot=0,0.5
!sprite items/face/facehead
facemachine_a layer=9
  Model layer=9
    +BoxCollider size=1.4,3.4 offset=-0.24,1.9
    +SpriteRenderer sprite=@facemachine_a
    Head pos=-0.24,2.63 scale=0.45,0.45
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
    Btns pos=-0.24,1.9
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
    Mask pos=0.6,3.05
      +SpriteRenderer sprite=@mask_a
