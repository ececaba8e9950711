!bundle prefabs/model/stretcher
!sprite items/beds/stretcher pivot=0.5,0
stretcher layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@stretcher
    Platform layer=11
      +BoxCollider size=2.3,1.4 offset=0,1.2 isTrigger=true
      Surface layer=10 pos=0,0.7
        +BoxCollider size=2.3,0.06 offset=0,-0.03
    LiePoint pos=0,0.7
