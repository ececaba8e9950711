!bundle prefabs/model/pants
# Trousers lying folded ("Icon": the sprite named by their pants id) or hung up ("Body": their rows).
!sprite garments/pants_1_fold pivot=0.5,0 as=1
!sprite garments/pants_2_fold pivot=0.5,0 as=2
!sprite garments/pants_3_fold pivot=0.5,0 as=3
!sprite garments/pants_4_fold pivot=0.5,0 as=4
!sprite garments/pants_5_fold pivot=0.5,0 as=5
!sprite garments/pants_6_fold pivot=0.5,0 as=6
!atlas folds 1 2 3 4 5 6
pants layer=9
  +SpriteAssets data=@folds!atlas
  Model layer=9
    +BoxCollider size=0.58,0.38 offset=0,0.19
    Icon
      +SpriteRenderer sprite=@1
    Body active=false pos=0,-0.1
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
