!bundle prefabs/model/catdoor
!sprite items/pets/catdoor pivot=0.5,0
# The cat house's door: a tap slides it aside.
catdoor layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@catdoor
