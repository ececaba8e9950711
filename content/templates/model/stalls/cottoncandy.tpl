!bundle prefabs/model/cottoncandy
!sprite items/stalls/cottoncandy pivot=0.5,0
!sprite items/stalls/candy_* as=* pivot=0.5,0.5
!atlas candies 0 1 2
# A cotton-candy stick: its candy grows in the machine.
cottoncandy layer=9
  Model layer=9
    +BoxCollider size=0.25,1.07 offset=0,0
    +SpriteRenderer sprite=@cottoncandy
    +SpriteAssets data=@candies!atlas
    CottonCandy pos=0,1.2,-0.0001 active=false
      Sprite
        +SpriteRenderer sprite=@0
