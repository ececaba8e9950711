!bundle prefabs/model/cardryer
!sprite items/carwash/dryerbox pivot=0.439,0
!sprite items/carwash/dryercover
!sprite items/carwash/dryerstem pivot=0.5,0
!sprite items/carwash/dryerhead pivot=0.3,0.5
# The dryer's heads rise out of the right half of its housing once the lid has slid left, and tilt down
# to blow at the car; the housing hides them lowered.
cardryer layer=9
  Model layer=9 scale=1.5,1.5
    +BoxCollider size=2.28,1.6 offset=0.14,0.8
    +SpriteRenderer sprite=@dryerbox
    Cover pos=0.6,1.06
      +SpriteRenderer sprite=@dryercover
    Dryers pos=0,-0.3,0.0001
      Dryer pos=0.35,0.3
        +SpriteRenderer sprite=@dryerstem
        Head pos=0,0.62
          +SpriteRenderer sprite=@dryerhead
          Efc pos=0.45,0
      Dryer pos=0.85,0.3
        +SpriteRenderer sprite=@dryerstem
        Head pos=0,0.62
          +SpriteRenderer sprite=@dryerhead
