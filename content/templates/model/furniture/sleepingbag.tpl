!bundle prefabs/model/sleepingbag
!sprite items/furniture/sleepingbag pivot=0.5,0
sleepingbag layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@sleepingbag
    Platform layer=11
      +BoxCollider size=2.1,0.4 offset=0,0.5 isTrigger=true
      Surface layer=10 pos=0,0.42
        +BoxCollider size=2.1,0.06 offset=0,-0.03
    LiePoint pos=0.3,0.42
