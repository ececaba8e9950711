!bundle prefabs/model/petcomb
!sprite items/comb pivot=0.5,0
petcomb layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@comb
