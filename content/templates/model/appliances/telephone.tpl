!bundle prefabs/model/telephone
!sprite items/appliances/telephone pivot=0.5,0
!sprite items/appliances/telephone_dial
telephone layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@telephone
    # The dial turns about its middle.
    Wheel pos=0,0.3,-0.0001
      +SpriteRenderer sprite=@telephone_dial
