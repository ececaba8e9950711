!bundle prefabs/model/copier
!sprite items/makers/copier pivot=0.5,0
# A copier: put a toy on it and press the button; the red light shows it has made all it may.
copier layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@copier
    BtnConfirm pos=0.45,0.6,-0.0001
      +BoxCollider size=0.4,0.4
        Up
          +SpriteRenderer sprite=@assets/sprite/kit:btn_up color=0.5,0.9,0.5,1
        Down active=false
          +SpriteRenderer sprite=@assets/sprite/kit:btn_down color=0.5,0.9,0.5,1
    Error active=false pos=-0.45,0.6,-0.0001
      +SpriteRenderer sprite=@assets/sprite/kit:light_on color=1,0.3,0.3,1
    CreatePoint pos=1.2,0
