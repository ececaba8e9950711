!bundle prefabs/model/slidingdoor
# Drawn at 100 px per unit of the home and built at the row's scale 0.6, hence 60 px per unit here.
!sprite items/doors/slidingdoor_door pivot=0.5,0 ppu=60
!sprite items/doors/slidingdoor_pocket pivot=0.5,0 ppu=60
!sprite items/doors/slidingdoor_alcove pivot=0.5,0 ppu=60
slidingdoor layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@slidingdoor_door
  # The wall pocket the door slides into, in front of it.
  Mask pos=3.74,0
    +SpriteRenderer sprite=@slidingdoor_pocket
  # The closet behind the door.
  Alcove pos=0,0,0.0001
    +SpriteRenderer sprite=@slidingdoor_alcove
