!bundle prefabs/model/gem_sapphire
!sprite items/chance/gem_sapphire pivot=0.5,0
gem_sapphire layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@gem_sapphire
