!bundle prefabs/model/umbrella
!sprite items/umbrella pivot=0.5,0
umbrella layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@umbrella
