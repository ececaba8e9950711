!bundle prefabs/model/soda
!sprite items/drinks/soda pivot=0.5,0
!sprite items/drinks/soda_liquid pivot=0.5,0
!sprite items/drinks/soda_cap pivot=0.5,0
soda layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@soda
    # Seen through the bottle.
    WaterFill pos=0,0.05
      +SpriteRenderer sprite=@soda_liquid shader=Sprites/FillLit color=1,0.353,0.541,1
    # Popped off by a tap.
    Cover pos=0,0.78,-0.00001
      +SpriteRenderer sprite=@soda_cap
