!bundle prefabs/model/plant
!sprite items/plant pivot=0.5,0
plant layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@plant
