!bundle prefabs/model/gem_ruby
!sprite items/chance/gem_ruby pivot=0.5,0
gem_ruby layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@gem_ruby
