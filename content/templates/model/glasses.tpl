!bundle prefabs/model/glasses
!sprite items/glasses pivot=0.5,0
glasses layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@glasses
