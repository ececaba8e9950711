!bundle prefabs/model/carbrush
!sprite items/carwash/gantry pivot=0.557,0
!sprite items/carwash/brushpole pivot=0.5,0
!sprite items/carwash/brushdisc
# The brush machine's frame stands around a car. Its two brushes rise from below the floor (their local y
# goes from -4 to 0.2) behind the frame's pillars, and their discs roll; lowered, they are below the
# bottom of the screen, so a brush is no taller than 2.
carbrush layer=9
  Model layer=9
    +BoxCollider size=5.89,0.81 offset=-0.34,0.57
    +SpriteRenderer sprite=@gantry
    Brush pos=-2.2,-4
      +SpriteRenderer sprite=@brushpole
      Disc pos=0,0.55
        +SpriteRenderer sprite=@brushdisc
      Disc pos=0,1.5
        +SpriteRenderer sprite=@brushdisc
    Brush pos=1.52,-4
      +SpriteRenderer sprite=@brushpole
      Disc pos=0,0.55
        +SpriteRenderer sprite=@brushdisc
      Disc pos=0,1.5
        +SpriteRenderer sprite=@brushdisc
    Efc pos=-0.34,2.4
