!bundle prefabs/model/kitten
!sprite items/pets/kitten pivot=0.5,0
!sprite items/pets/kitten_eye pivot=0.5,0.5
# A kitten that blinks now and then.
kitten layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@kitten
    Eye pos=-0.01,0.6,-0.00002
      +SpriteRenderer sprite=@kitten_eye
