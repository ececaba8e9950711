!bundle prefabs/model/catbox
!sprite items/pets/catbox pivot=0.5,0
# The cat house: the box behind the sliding door.
catbox layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@catbox
    Platform layer=11
      +BoxCollider size=1.0,0.5 offset=0,0.4 isTrigger=true
      Surface layer=10 pos=0,0.16
        +BoxCollider size=1.0,0.06 offset=0,-0.03
