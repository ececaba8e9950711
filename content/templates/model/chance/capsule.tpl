!bundle prefabs/model/capsule
!sprite items/chance/capsule pivot=0.5,0
!sprite items/chance/capsule_icon
# A capsule with a surprise inside: the star behind its clear top; a tap opens it into its toy.
capsule layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@capsule
    Icon pos=0,0.28
      +SpriteRenderer sprite=@capsule_icon
