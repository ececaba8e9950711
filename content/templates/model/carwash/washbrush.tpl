!bundle prefabs/model/washbrush
!sprite items/carwash/washbrush pivot=0.5,0
# The long-handled wash brush swings about the foot of its handle while it is dragged.
washbrush layer=9
  Model layer=9
    +BoxCollider size=0.6,1.5 offset=0,0.75
    Tool
      +SpriteRenderer sprite=@washbrush
