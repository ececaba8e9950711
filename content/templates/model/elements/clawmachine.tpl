!bundle prefabs/model/clawmachine
!sprite items/elements/claw_cabinet pivot=0.5,0
!sprite items/elements/claw_head pivot=0.5,1
!sprite items/elements/claw_finger pivot=0.5,1
!sprite items/elements/tile_tops
!sprite items/elements/tile_pants
!sprite items/elements/tile_shoes
!sprite items/elements/btn_electric pivot=0.5,0
!sprite items/elements/btn_spring pivot=0.5,0
clawmachine layer=9
  Model layer=9
    +BoxCollider size=3.6,4.6 offset=0,2.3
    +SpriteRenderer sprite=@claw_cabinet shader=Sprites/Lit
    # The claw hangs from its rail; the held copy rides on its point.
    Clamp pos=-1.16,3.8,-0.00001
      +SpriteRenderer sprite=@claw_head shader=Sprites/Lit
      Left pos=-0.12,-0.45
        +SpriteRenderer sprite=@claw_finger shader=Sprites/Lit
      Right pos=0.12,-0.45
        +SpriteRenderer sprite=@claw_finger flipX=true shader=Sprites/Lit
      Point pos=0,-0.7
    # The element tiles, named so that a copy turns into the kind of the same name ending in 2 or 3.
    Elements pos=0,0,-0.00001
      tops1 pos=-0.6,2.12
        +BoxCollider size=0.56,0.56
        +SpriteRenderer sprite=@tile_tops shader=Sprites/Lit
      pants1 pos=0.15,2.12
        +BoxCollider size=0.56,0.56
        +SpriteRenderer sprite=@tile_pants shader=Sprites/Lit
      shoes1 pos=0.9,2.12
        +BoxCollider size=0.56,0.56
        +SpriteRenderer sprite=@tile_shoes shader=Sprites/Lit
    # Where a made item drops out: the chute at the bottom right.
    CheckPoint pos=1.23,0.5
    ElectriPoint pos=-0.2,3.0
    Front
      # The electric button on the front panel, on its spring.
      BtnElectric pos=-0.6,0.95
        +BoxCollider size=0.8,0.8 offset=0,0.4
        Spring
          +SpriteRenderer sprite=@btn_spring shader=Sprites/Lit
        Sprite pos=0,0.455
          +SpriteRenderer sprite=@btn_electric shader=Sprites/Lit
