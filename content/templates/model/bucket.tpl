!bundle prefabs/model/bucket
!sprite items/bucket pivot=0.5,0
bucket layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@bucket
