!bundle prefabs/model/smoothie
!sprite items/cup_smoothie pivot=0.5,0
!sprite items/cups/cup_liquid pivot=0.5,0
smoothie layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@cup_smoothie
    # A colourless cup keeps this colour whatever fills it.
    WaterFill pos=-0.03,0.07,-0.00001
      +SpriteRenderer sprite=@cup_liquid shader=Sprites/FillLit color=1,0.882,0.302,1
