!bundle prefabs/model/packingbox
!sprite items/shop/packingbox pivot=0.5,0
packingbox layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@packingbox
