!bundle prefabs/model/berry
!sprite items/pharmacy/berry pivot=0.5,0
berry layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@berry
