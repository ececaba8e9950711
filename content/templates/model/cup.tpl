!bundle prefabs/model/cup
!sprite items/cup pivot=0.5,0
!sprite items/cups/cup_liquid pivot=0.5,0
cup layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@cup
    # The liquid, filled up to the cup's level by the fill shader and tinted with its colour.
    WaterFill pos=-0.03,0.07,-0.00001
      +SpriteRenderer sprite=@cup_liquid shader=Sprites/FillLit
