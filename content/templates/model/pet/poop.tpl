!bundle prefabs/model/poop
!sprite items/pet/poop pivot=0.5,0
poop layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@poop
