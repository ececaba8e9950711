!bundle prefabs/model/numbercard
!sprite items/dispensers/numbercard pivot=0.5,0
numbercard layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@numbercard
    +SpriteAssets data=@assets/sprite/kit:digits!atlas
    # Tens and units.
    0 pos=-0.09,0.22 scale=0.5,0.5
      +SpriteRenderer sprite=@assets/sprite/kit:0 color=0.3,0.25,0.25,1
    1 pos=0.09,0.22 scale=0.5,0.5
      +SpriteRenderer sprite=@assets/sprite/kit:0 color=0.3,0.25,0.25,1
