!bundle prefabs/model/babybed
# A baby bed: babies dropped above it lie down on its mattress and sleep.
!sprite items/baby/babybed pivot=0.5,0
babybed layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@babybed
    Platform layer=11
      +BoxCollider size=1.8,1.4 offset=0,1.2 isTrigger=true
      Surface layer=10 pos=0,0.62
        +BoxCollider size=1.8,0.06 offset=0,-0.03
