!bundle prefabs/model/foodcup
!sprite items/stalls/foodcup pivot=0.5,0
!sprite items/stalls/foodcup_food pivot=0.5,0
!sprite items/stalls/foodcup_liquid pivot=0.5,0
# A food cup: hold it to a mouth to eat its noodles, then fill it at a tap and drink.
foodcup layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@foodcup
    Food pos=0,0.36,-0.00002
      +SpriteRenderer sprite=@foodcup_food
    # The liquid of the emptied cup, filled up to its level by the fill shader and tinted with its colour.
    WaterFill pos=0,0.1,-0.00001 active=false
      +SpriteRenderer sprite=@foodcup_liquid shader=Sprites/FillLit
