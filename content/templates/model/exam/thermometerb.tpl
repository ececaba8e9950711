!bundle prefabs/model/thermometerb
!sprite items/exam/thermometer_b pivot=0.5,0
!sprite items/exam/thermometer_b_column pivot=0.5,0
thermometerb layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@thermometer_b
    WaterFill pos=0,0.3,-0.00001
      +SpriteRenderer sprite=@thermometer_b_column shader=Sprites/FillLit
