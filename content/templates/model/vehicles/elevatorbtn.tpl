!bundle prefabs/model/elevatorbtn
!sprite items/vehicles/elevator_callbtn
!sprite items/vehicles/elevator_callbtn_down
elevatorbtn layer=9
  # The first collider is the button's while the doors are open, the second while they are shut.
  Model layer=9
    +BoxCollider size=auto
    +BoxCollider size=auto
    +SpriteRenderer sprite=@elevator_callbtn shader=Sprites/Lit
    Down active=false pos=0,0,-0.00001
      +SpriteRenderer sprite=@elevator_callbtn_down shader=Sprites/Lit
