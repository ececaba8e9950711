!bundle prefabs/model/toybox
!sprite items/toybox pivot=0.5,0
toybox layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@toybox
    # The toy on offer sits on the lid.
    CreatePoint pos=0,0.86
    Platform1 layer=11
      +BoxCollider size=1.4,0.5 offset=0,1.0 isTrigger=true
      Surface layer=10 pos=0,0.86
        +BoxCollider size=1.4,0.06 offset=0,-0.03
