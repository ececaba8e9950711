!bundle prefabs/model/thermometer
!sprite items/exam/thermometer pivot=0.5,0
thermometer layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@thermometer
    +SpriteAssets data=@assets/sprite/kit:digits!atlas
    Num pos=0,0.83 scale=0.3,0.3
      0 pos=-0.17,0
        +SpriteRenderer sprite=@assets/sprite/kit:3 color=0.18,0.24,0.29,1
      1 pos=0.17,0
        +SpriteRenderer sprite=@assets/sprite/kit:6 color=0.18,0.24,0.29,1
