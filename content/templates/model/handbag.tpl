!bundle prefabs/model/handbag
!sprite items/handbag pivot=0.5,0
handbag layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@handbag
