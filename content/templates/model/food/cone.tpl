!bundle prefabs/model/cone
!sprite items/food/cone pivot=0.5,0
!sprite items/food/cone_full pivot=0.5,0
cone layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@cone
    # The filled cone; its box becomes the cone's shape.
    IceCream active=false
      +SpriteRenderer sprite=@cone_full
      +BoxCollider size=auto isTrigger=true
