!bundle prefabs/model/pinwheel
!sprite items/generic/pinwheel_stick pivot=0.5,0
!sprite items/generic/pinwheel_wheel pivot=0.5,0.5
pinwheel layer=9
  Model layer=9
    +BoxCollider size=0.9,1.7 offset=0,0.85
    +SpriteRenderer sprite=@pinwheel_stick
    Back pos=0,0,0.0001
      Wheel pos=0,1.25,-0.0002
        +SpriteRenderer sprite=@pinwheel_wheel
