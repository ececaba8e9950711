!bundle prefabs/model/cupcake
!sprite items/cupcake pivot=0.5,0
cupcake layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@cupcake
