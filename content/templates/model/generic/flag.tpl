!bundle prefabs/model/flag
!sprite items/generic/flag pivot=0.5,0
flag layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@flag
