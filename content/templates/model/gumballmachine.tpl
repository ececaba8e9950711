!bundle prefabs/model/gumballmachine
!sprite items/gumballmachine pivot=0.5,0
gumballmachine layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@gumballmachine
    # The chute the gumballs come out of.
    CreatePoint pos=0,0.4
