!bundle prefabs/model/milk
!sprite items/milk pivot=0.5,0
!sprite items/cups/milk_liquid pivot=0.5,0
milk layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@milk
    # The window on the carton shows how much milk is left.
    WaterFill pos=0,0.09,-0.00001
      +SpriteRenderer sprite=@milk_liquid shader=Sprites/FillLit color=1,1,1,1
