!bundle prefabs/model/shopregister
!sprite items/cashregister_* pivot=0.5,0
!atlas frames cashregister_*
shopregister layer=9
  Model layer=9
    +BoxCollider size=1.2,1.1 offset=0,0.55
    +SpriteRenderer sprite=@cashregister_0
    +FrameAnimation assets=@frames!atlas interval=0.08
    # The shapes with the drawer in and out.
    State1
      +BoxCollider size=1.2,1.1 offset=0,0.55 isTrigger=true
    State2
      +BoxCollider size=1.5,1.1 offset=0.14,0.55 isTrigger=true
    # The amount on the green screen, four digits.
    Num pos=-0.15,0.84,-0.0001
      +SpriteAssets data=@assets/sprite/kit:digits!atlas
      0 pos=-0.195,0 scale=0.36,0.36
        +SpriteRenderer sprite=@assets/sprite/kit:0
      1 pos=-0.065,0 scale=0.36,0.36
        +SpriteRenderer sprite=@assets/sprite/kit:0
      2 pos=0.065,0 scale=0.36,0.36
        +SpriteRenderer sprite=@assets/sprite/kit:0
      3 pos=0.195,0 scale=0.36,0.36
        +SpriteRenderer sprite=@assets/sprite/kit:0
