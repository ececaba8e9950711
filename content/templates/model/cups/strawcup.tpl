!bundle prefabs/model/strawcup
!sprite items/cups/strawcup pivot=0.5,0
!sprite items/cups/strawcup_liquid pivot=0.5,0
strawcup layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@strawcup
    WaterFill pos=-0.02,0.05,-0.00001
      +SpriteRenderer sprite=@strawcup_liquid shader=Sprites/FillLit
