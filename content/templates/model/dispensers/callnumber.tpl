!bundle prefabs/model/callnumber
!sprite items/dispensers/callnumber pivot=0.5,0
callnumber layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@callnumber
    +SpriteAssets data=@assets/sprite/kit:digits!atlas
    # Tens and units.
    0 pos=-0.16,0.45 scale=0.9,0.9
      +SpriteRenderer sprite=@assets/sprite/kit:0 color=1,0.85,0.3,1
    1 pos=0.16,0.45 scale=0.9,0.9
      +SpriteRenderer sprite=@assets/sprite/kit:1 color=1,0.85,0.3,1
