!bundle prefabs/model/teddy
!sprite items/teddy pivot=0.5,0
teddy layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@teddy
