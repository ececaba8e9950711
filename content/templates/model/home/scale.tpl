!bundle prefabs/model/scale
!sprite items/home/scale pivot=0.5,0
scale layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@scale
    +SpriteAssets data=@assets/sprite/kit:digits!atlas
    Platform layer=11
      +BoxCollider size=1.3,0.5 offset=0,0.6 isTrigger=true
      Surface layer=10 pos=0,0.4
        +BoxCollider size=1.3,0.06 offset=0,-0.03
    Num pos=0,0.2,-0.0001 scale=0.45,0.45
      0 pos=-0.48,0
        +SpriteRenderer sprite=@assets/sprite/kit:0
      1 pos=-0.16,0
        +SpriteRenderer sprite=@assets/sprite/kit:0
      2 pos=0.16,0
        +SpriteRenderer sprite=@assets/sprite/kit:0
      3 pos=0.48,0
        +SpriteRenderer sprite=@assets/sprite/kit:0
