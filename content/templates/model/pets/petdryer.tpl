!bundle prefabs/model/petdryer
!sprite items/pets/petdryer pivot=0.5,0
!sprite items/pets/petdryer_hood pivot=0.5,0
!sprite items/pets/petdryer_lamp pivot=0.5,0
!sprite items/pets/petdryer_wind pivot=0.5,0
# A pet dryer: a pet stands on the base under the hood; its button lights it in one of three colours.
petdryer layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@petdryer
    # The hood, shown while shut, with the lamp in the mode's colour.
    Front pos=0,0.6
      +SpriteRenderer sprite=@petdryer_hood
      Light active=false pos=0,1.52,-0.00001
        +SpriteRenderer sprite=@petdryer_lamp
    # The warm air, pulsing while the dryer runs.
    Back pos=0,0.64
      Light active=false
        Wind1 pos=-0.6,0.3
          +SpriteRenderer sprite=@petdryer_wind
        Wind2 pos=0,0.5
          +SpriteRenderer sprite=@petdryer_wind
        Wind3 pos=0.6,0.3
          +SpriteRenderer sprite=@petdryer_wind
    # The dryer's shape open (the base) and shut (the base and the hood).
    Open
      +BoxCollider size=2.2,0.7 offset=0,0.35 isTrigger=true
    Close
      +BoxCollider size=2.1,2.2 offset=0,1.1 isTrigger=true
    Platform layer=11
      +BoxCollider size=1.8,0.8 offset=0,1.0 isTrigger=true
      Surface layer=10 pos=0,0.64
        +BoxCollider size=1.8,0.06 offset=0,-0.03
