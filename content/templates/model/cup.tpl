!bundle prefabs/model/cup
!sprite items/cup pivot=0.5,0
cup layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@cup
