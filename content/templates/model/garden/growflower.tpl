!bundle prefabs/model/growflower
!sprite items/garden/flower pivot=0.5,0
growflower layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@flower
