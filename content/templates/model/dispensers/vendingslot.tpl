!bundle prefabs/model/vendingslot
!sprite items/dispensers/vendingslot pivot=0.5,0
vendingslot layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@vendingslot
