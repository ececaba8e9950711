!bundle prefabs/model/character
# The dress-up rig shared by every character. Its sprites come from the character sheet at run time
# (the body-part, garment and shoe rows), so every "Sprite" starts empty. The right limbs are mirrored
# so that the same arm and leg angles swing both sides outwards. Units: world units, feet at y 0.
character layer=9
  Model layer=9
    +BoxCollider size=1.3,2.9 offset=0,1.45
    Body pos=0,1.0
      +BoxCollider size=0.9,0.9 offset=0,0.42 isTrigger=true
      Sprite
        +SpriteRenderer
      Tops
        Sprite
          +SpriteRenderer
        Back
          Sprite
            +SpriteRenderer
        Icon pos=0,0.45
          Sprite
            +SpriteRenderer
      Pants
        Sprite
          +SpriteRenderer
        Back
          Sprite
            +SpriteRenderer
      Head pos=0,0.75
        +BoxCollider size=1.2,1.1 offset=0,0.6 isTrigger=true
        Sprite
          +SpriteRenderer
        Face pos=0,0.5
          +BoxCollider size=0.9,0.6 offset=0,0 isTrigger=true
          Brow
            Sprite
              +SpriteRenderer
          Eye
            Sprite
              +SpriteRenderer
          Nose
            Sprite
              +SpriteRenderer
          Mouth
            +BoxCollider size=0.4,0.25 offset=0,-0.24 isTrigger=true
            Sprite
              +SpriteRenderer
          Feature
            Sprite
              +SpriteRenderer
        FrontHair pos=0,0.55
          Sprite
            +SpriteRenderer
        BackHair pos=0,0.55
          Sprite
            +SpriteRenderer
      LeftHand pos=0.38,0.78
        UpperArm
          Sprite
            +SpriteRenderer
          Clothing
            Sprite
              +SpriteRenderer
          LowerArm pos=0,-0.4
            +BoxCollider size=0.4,0.6 offset=0,-0.2 isTrigger=true
            Sprite
              +SpriteRenderer
            Clothing
              Sprite
                +SpriteRenderer
            TakePoint pos=0,-0.44
      RightHand pos=-0.38,0.78 scale=-1,1
        UpperArm
          Sprite
            +SpriteRenderer
          Clothing
            Sprite
              +SpriteRenderer
          LowerArm pos=0,-0.4
            +BoxCollider size=0.4,0.6 offset=0,-0.2 isTrigger=true
            Sprite
              +SpriteRenderer
            Clothing
              Sprite
                +SpriteRenderer
            TakePoint pos=0,-0.44
      LeftLeg pos=0.2,0.1
        +BoxCollider size=0.4,1.0 offset=0,-0.5
        UpperLeg
          Sprite
            +SpriteRenderer
          Clothing
            Sprite
              +SpriteRenderer
          LowerLeg pos=0,-0.5
            Sprite
              +SpriteRenderer
            Clothing
              Sprite
                +SpriteRenderer
            AttachPoint pos=0.05,-0.4
            Shoe
              Sprite
                +SpriteRenderer
      RightLeg pos=-0.2,0.1 scale=-1,1
        +BoxCollider size=0.4,1.0 offset=0,-0.5
        UpperLeg
          Sprite
            +SpriteRenderer
          Clothing
            Sprite
              +SpriteRenderer
          LowerLeg pos=0,-0.5
            Sprite
              +SpriteRenderer
            Clothing
              Sprite
                +SpriteRenderer
            AttachPoint pos=0.05,-0.4
            Shoe
              Sprite
                +SpriteRenderer
