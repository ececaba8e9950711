!bundle prefabs/model/digitalclock
!sprite items/lamps/digitalclock pivot=0.5,0
digitalclock layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@digitalclock
    +SpriteAssets data=@assets/sprite/kit:digits!atlas
    # Hours, then minutes: tens and units.
    Num1 pos=-0.33,0.35,-0.00001 scale=0.7,0.7
      0 pos=-0.17,0
        +SpriteRenderer sprite=@assets/sprite/kit:0 color=1,0.85,0.3,1
      1 pos=0.17,0
        +SpriteRenderer sprite=@assets/sprite/kit:0 color=1,0.85,0.3,1
    Num2 pos=0.33,0.35,-0.00001 scale=0.7,0.7
      0 pos=-0.17,0
        +SpriteRenderer sprite=@assets/sprite/kit:0 color=1,0.85,0.3,1
      1 pos=0.17,0
        +SpriteRenderer sprite=@assets/sprite/kit:0 color=1,0.85,0.3,1
