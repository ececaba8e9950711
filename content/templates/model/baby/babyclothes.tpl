!bundle prefabs/model/babyclothes
# A baby garment lying folded ("Icon": the sprite named by its tops id) or held up unfolded ("Body/Sprite":
# the garment of the character sheet).
!sprite items/baby/fold_1 as=1
!sprite items/baby/fold_2 as=2
!sprite items/baby/fold_3 as=3
!sprite items/baby/fold_4 as=4
!atlas folds 1 2 3 4
babyclothes layer=9
  +SpriteAssets data=@folds!atlas
  Model layer=9
    +BoxCollider size=0.7,0.44 offset=0,0.22
    # The garment code stands the icon on the item's origin by half its height.
    Icon pos=0,0.22
      +SpriteRenderer sprite=@1
    Body active=false pos=0,-0.1
      Sprite
        +SpriteRenderer
