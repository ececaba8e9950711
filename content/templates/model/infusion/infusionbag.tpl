!bundle prefabs/model/infusionbag
!sprite items/infusion/bag pivot=0.5,1
!sprite items/infusion/bag_liquid pivot=0.5,0
infusionbag layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@bag
    WaterFill pos=0,-0.96,0.00001
      +SpriteRenderer sprite=@bag_liquid shader=Sprites/FillLit
