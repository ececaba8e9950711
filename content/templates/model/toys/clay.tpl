!bundle prefabs/model/clay
!sprite items/toys/clay_ball
!sprite items/toys/clay_snake
!sprite items/toys/clay_star
clay layer=9
  Model layer=9
    +BoxCollider size=0.5,0.44 offset=0,0.22
    # Each look stands centred on its own place, which the item's collider takes as its offset.
    State1 pos=0,0.22
      +BoxCollider size=0.5,0.44
      +SpriteRenderer sprite=@clay_ball
    State2 active=false pos=0,0.15
      +BoxCollider size=0.9,0.3
      +SpriteRenderer sprite=@clay_snake
    # The shape it takes on its stand.
    PlaceState active=false pos=0,0.3
      +BoxCollider size=0.6,0.6
      +SpriteRenderer sprite=@clay_star
