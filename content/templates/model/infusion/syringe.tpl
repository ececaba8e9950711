!bundle prefabs/model/syringe
!sprite items/infusion/syringe pivot=0.5,0
!sprite items/infusion/syringe_liquid pivot=0.5,0
!sprite items/infusion/syringe_plunger pivot=0.5,0
syringe layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@syringe
    WaterFill pos=0,0.22,0.00001
      +SpriteRenderer sprite=@syringe_liquid shader=Sprites/FillLit
    # The plunger: its local y follows the contents.
    Pole pos=0,0.3,0.00002
      Sprite pos=0,0.32
        +SpriteRenderer sprite=@syringe_plunger
