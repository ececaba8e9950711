!bundle prefabs/model/pants
# Trousers lying folded ("Icon": the sprite named by their pants id) or hung up ("Body": their rows).
!sprite garments/pants_1_fold as=1
!sprite garments/pants_2_fold as=2
!sprite garments/pants_3_fold as=3
!sprite garments/pants_4_fold as=4
!sprite garments/pants_5_fold as=5
!sprite garments/pants_6_fold as=6
!atlas folds 1 2 3 4 5 6
pants layer=9
  +SpriteAssets data=@folds!atlas
  Model layer=9
    +BoxCollider size=0.58,0.38 offset=0,0.19
    # The folded look; the garment code stands it on the item's origin by half its height.
    Icon pos=0,0.23
      +SpriteRenderer sprite=@1
    Body active=false pos=0,0.5
      Pants
        Sprite
          +SpriteRenderer
        Back
          Sprite
            +SpriteRenderer
      LeftLeg pos=0.2,0.1
        UpperLeg
          Clothing
            Sprite
              +SpriteRenderer
          LowerLeg pos=0,-0.5
            Clothing
              Sprite
                +SpriteRenderer
      RightLeg pos=-0.2,0.1 scale=-1,1
        UpperLeg
          Clothing
            Sprite
              +SpriteRenderer
          LowerLeg pos=0,-0.5
            Clothing
              Sprite
                +SpriteRenderer
