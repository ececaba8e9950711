!bundle prefabs/model/comb
!sprite items/comb pivot=0.5,0
comb layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@comb
