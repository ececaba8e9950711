!bundle prefabs/model/cartyre
!sprite items/carwash/tyre_*
!atlas tyres tyre_*
# One model for every tyre: the row's tyre id picks its sprite from the list. The tyre turns about its
# centre, so the model stands a radius above the item's origin.
cartyre layer=9
  Model layer=9 pos=0,0.34
    +BoxCollider size=auto
    +SpriteRenderer sprite=@tyre_1
    +SpriteAssets data=@tyres!atlas
