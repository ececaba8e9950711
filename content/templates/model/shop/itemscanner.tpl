!bundle prefabs/model/itemscanner
!sprite items/shop/itemscanner pivot=0.5,0
itemscanner layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@itemscanner
