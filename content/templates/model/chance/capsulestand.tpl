!bundle prefabs/model/capsulestand
!sprite items/chance/capsule_stand pivot=0.5,0
# The capsule machine's stand: a tray on a post that holds capsules.
capsulestand layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@capsule_stand
    Platform1 layer=11
      +BoxCollider size=1.0,0.5 offset=0,1.25 isTrigger=true
      Surface layer=10 pos=0,1.02
        +BoxCollider size=0.96,0.06 offset=0,-0.03
