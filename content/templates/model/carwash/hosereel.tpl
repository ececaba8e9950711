!bundle prefabs/model/hosereel
!sprite items/carwash/hosereel pivot=0.5,0
hosereel layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@hosereel
