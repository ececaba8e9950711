!bundle prefabs/model/pos
!sprite items/shop/pos pivot=0.5,0
pos layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@pos
    # The terminal's digit sprites are on its model; its display shows three places.
    +SpriteAssets data=@assets/sprite/kit:digits!atlas
    Num pos=0,0.81,-0.0001
      0 pos=-0.15,0 scale=0.45,0.45
        +SpriteRenderer sprite=@assets/sprite/kit:0
      1 pos=0,0 scale=0.45,0.45
        +SpriteRenderer sprite=@assets/sprite/kit:0
      2 pos=0.15,0 scale=0.45,0.45
        +SpriteRenderer sprite=@assets/sprite/kit:0
