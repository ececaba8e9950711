!bundle prefabs/model/swimring
# A swim ring that only a baby fits into.
!sprite items/baby/swimring pivot=0.5,0
swimring layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@swimring
    Platform layer=11
      +BoxCollider size=0.9,0.5 offset=0,0.5 isTrigger=true
      Surface layer=10 pos=0,0.35
        +BoxCollider size=0.9,0.06 offset=0,-0.03
