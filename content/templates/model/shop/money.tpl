!bundle prefabs/model/money
!sprite items/shop/money pivot=0.5,0
money layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@money
