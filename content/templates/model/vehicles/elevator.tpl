!bundle prefabs/model/elevator
!sprite items/vehicles/elevator_frame pivot=0.5,0
!sprite items/vehicles/elevator_door pivot=0.5,0
!sprite items/vehicles/place_sign
!sprite items/vehicles/place_sign_selected
elevator layer=9
  Model layer=9
    # Only the panel of floor buttons takes a press, so riders inside stay within reach.
    +BoxCollider size=1.2,3.6 offset=2.82,2.3
    # The doors slide behind the frame's pillars.
    LeftDoor pos=-2.8,0
      +SpriteRenderer sprite=@elevator_door shader=Sprites/Lit
    RightDoor pos=2.8,0
      +SpriteRenderer sprite=@elevator_door shader=Sprites/Lit
    Mask
      +SpriteRenderer sprite=@elevator_frame shader=Sprites/Lit
    # Floor buttons, named by the place they go to.
    Btns pos=2.82,0,-0.00002
      !include elevator_floors.txt
    # Riders stand on the floor of the car, behind the doors.
    Platform layer=11
      +BoxCollider size=3.8,0.6 offset=0,0.42 isTrigger=true
      Surface layer=10 pos=0,0.12
        +BoxCollider size=3.8,0.06 offset=0,-0.03
