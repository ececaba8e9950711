!bundle prefabs/model/picker
!sprite items/makers/picker pivot=0.5,0
!sprite items/makers/picker_screen
!sprite items/makers/pic_*
# A product picker: the screen shows one product at a time, each picture named by its product's id.
picker layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@picker
    Displayer pos=0,1.3,-0.0001
      +BoxCollider size=0.9,0.7
      +SpriteRenderer sprite=@picker_screen
      ball pos=0,0,-0.0001
        +SpriteRenderer sprite=@pic_ball
      apple active=false pos=0,0,-0.0001
        +SpriteRenderer sprite=@pic_apple
      banana active=false pos=0,0,-0.0001
        +SpriteRenderer sprite=@pic_banana
    BtnConfirm pos=0,0.4,-0.0001
      +BoxCollider size=0.4,0.4
        Up
          +SpriteRenderer sprite=@assets/sprite/kit:btn_up color=0.5,0.9,0.5,1
        Down active=false
          +SpriteRenderer sprite=@assets/sprite/kit:btn_down color=0.5,0.9,0.5,1
    CreatePoint pos=-1.1,0
