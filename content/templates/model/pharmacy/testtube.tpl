!bundle prefabs/model/testtube
!sprite items/pharmacy/test_tube pivot=0.5,0
!sprite items/pharmacy/test_tube_liquid pivot=0.5,0
testtube layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@test_tube
    WaterFill pos=0,0.08,0.00001
      +SpriteRenderer sprite=@test_tube_liquid shader=Sprites/FillLit
