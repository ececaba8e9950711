!bundle prefabs/model/plate
!sprite items/food/plate pivot=0.5,0
plate layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@plate
    # Food, or one more plate, goes on top.
    Platform layer=11
      +BoxCollider size=1,0.4 offset=0,0.36 isTrigger=true
      Surface layer=10 pos=0,0.16
        +BoxCollider size=1,0.06 offset=0,-0.03
