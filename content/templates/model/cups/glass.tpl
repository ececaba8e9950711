!bundle prefabs/model/glass
!sprite items/cups/glass pivot=0.5,0
!sprite items/cups/glass_liquid pivot=0.5,0
glass layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@glass
    # Orange juice: a colourless cup keeps this colour whatever fills it.
    WaterFill pos=0,0.08,-0.00001
      +SpriteRenderer sprite=@glass_liquid shader=Sprites/FillLit color=1,0.651,0.169,1
