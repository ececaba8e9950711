!bundle prefabs/model/island
!sprite items/outdoor/island pivot=0.5,0
island layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@island
