!bundle prefabs/model/ultrasoundscreen
!sprite items/ultrasound/imaging_screen pivot=0.5,0
!sprite items/ultrasound/us_baby
!sprite items/ultrasound/us_baby2
!sprite items/ultrasound/us_heart
ultrasoundscreen layer=9
  Model layer=9
    +BoxCollider size=2.4,2.2 offset=0,1.1
    Frame pos=0,0,0.0001
      +SpriteRenderer sprite=@imaging_screen
    # Dark until the probe lies on a body; then one picture, in this order.
    Displayer active=false pos=0,1.21,-0.00001
      Baby
        +SpriteRenderer sprite=@us_baby
      BabyTurned active=false
        +SpriteRenderer sprite=@us_baby2
      Heart active=false
        +SpriteRenderer sprite=@us_heart
