!bundle prefabs/model/watch
!sprite items/watch pivot=0.5,0
watch layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@watch
