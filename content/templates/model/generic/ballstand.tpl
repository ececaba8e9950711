!bundle prefabs/model/ballstand
!sprite items/generic/ballstand pivot=0.5,0
ballstand layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@ballstand
    # Only a ball rests on it.
    Platform layer=11
      +BoxCollider size=1,0.5 offset=0,0.75 isTrigger=true
      Surface layer=10 pos=0,0.55
        +BoxCollider size=1,0.06 offset=0,-0.03
