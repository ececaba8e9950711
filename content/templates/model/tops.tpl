!bundle prefabs/model/tops
# A shirt lying folded ("Icon": the sprite named by its tops id) or hung up ("Body": the shirt's rows).
!sprite garments/tops_1_fold as=1
!sprite garments/tops_2_fold as=2
!sprite garments/tops_3_fold as=3
!sprite garments/tops_4_fold as=4
!sprite garments/tops_5_fold as=5
!sprite garments/tops_6_fold as=6
!atlas folds 1 2 3 4 5 6
tops layer=9
  +SpriteAssets data=@folds!atlas
  Model layer=9
    +BoxCollider size=0.57,0.426 offset=0,0.21
    # The folded look; the garment code stands it on the item's origin by half its height.
    Icon pos=0,0.26
      +SpriteRenderer sprite=@1
    Body active=false pos=0,-0.04
      Tops
        Sprite
          +SpriteRenderer
        Back
          Sprite
            +SpriteRenderer
        Icon pos=0,0.45
          Sprite
            +SpriteRenderer
      LeftHand pos=0.38,0.78
        UpperArm
          Clothing
            Sprite
              +SpriteRenderer
          LowerArm pos=0,-0.4
            Clothing
              Sprite
                +SpriteRenderer
      RightHand pos=-0.38,0.78 scale=-1,1
        UpperArm
          Clothing
            Sprite
              +SpriteRenderer
          LowerArm pos=0,-0.4
            Clothing
              Sprite
                +SpriteRenderer
