!bundle prefabs/model/baby
# The baby's rig: body, head and face only, smaller than a character's. The body is its own drawing (white,
# tinted with the skin colour); the head, the face and the garment come from the character sheet.
!sprite items/baby/baby_body
baby layer=9
  Model layer=9
    +BoxCollider size=0.8,1.3 offset=0,0.65
    Body pos=0,0.03 scale=0.72,0.72
      +BoxCollider size=0.8,0.9 offset=0,0.42 isTrigger=true
      Sprite pos=0,0.42
        +SpriteRenderer sprite=@baby_body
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
