!bundle prefabs/model/hat
!sprite items/hat pivot=0.5,0
hat layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@hat
