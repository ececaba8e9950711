!bundle prefabs/model/rollershutter
!sprite items/doors/shutter_window pivot=0.5,0
!sprite items/doors/shutter_housing pivot=0.5,0
!sprite items/doors/shutter_door pivot=0.5,0
rollershutter layer=9
  Model layer=9
    +BoxCollider size=2.2,2.3 offset=0,1.15
    +SpriteRenderer sprite=@shutter_window
    # The shutter, up inside the housing; it comes down over the glass.
    Door pos=0,1.2,-0.00001
      +SpriteRenderer sprite=@shutter_door
    # The shutter's heights, up and down, each with the window's shape.
    Open pos=0,1.2
      +BoxCollider size=2.2,2.3 offset=0,-0.05 isTrigger=true
    Close pos=0,0.12
      +BoxCollider size=2.2,2.3 offset=0,1.03 isTrigger=true
    # The housing, in front of the rolled-up shutter.
    Front pos=0,1.2
      +SpriteRenderer sprite=@shutter_housing
