!bundle prefabs/model/creditcard
!sprite items/shop/creditcard pivot=0.5,0
creditcard layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@creditcard
