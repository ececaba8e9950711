!bundle prefabs/model/gem_emerald
!sprite items/chance/gem_emerald pivot=0.5,0
gem_emerald layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@gem_emerald
