!bundle prefabs/model/bin
!sprite items/bin pivot=0.5,0
bin layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@bin
    DestroyPoint pos=0,0.75
