!bundle prefabs/model/herbleaf
!sprite items/pharmacy/herb_leaf pivot=0.5,0
herbleaf layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@herb_leaf
