!bundle prefabs/model/medkit
!sprite items/medkit pivot=0.5,0
medkit layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@medkit
