!bundle prefabs/model/sea
!sprite items/water/sea pivot=0.5,0
sea layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@sea
    # Items dropped over the water float at its top.
    Platform1 layer=11
      +BoxCollider size=7.8,1.6 offset=0,1.0 isTrigger=true
      Surface layer=10 pos=0,1.0
        +BoxCollider size=7.8,0.06 offset=0,-0.03
