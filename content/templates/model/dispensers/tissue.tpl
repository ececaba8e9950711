!bundle prefabs/model/tissue
!sprite items/dispensers/tissue pivot=0.5,0
tissue layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@tissue
