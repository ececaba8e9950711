!bundle prefabs/model/gondola
!sprite items/vehicles/cablecar_body pivot=0.5,0
!sprite items/vehicles/cablecar_wheel
!sprite items/vehicles/cablecar_rod pivot=0.5,1
gondola layer=9
  Model layer=9
    # The wheel on the cable: the riders and the cabin's button stay within reach.
    +BoxCollider size=1.4,0.6 offset=0,6.3
    # The pole swings about the wheel; the body hangs below its point and the platform follows it.
    Back
      Pole1 pos=0,6.3
        +SpriteRenderer sprite=@cablecar_wheel shader=Sprites/Lit
        Pole2
          Rod pos=0,0,0.00001
            +SpriteRenderer sprite=@cablecar_rod shader=Sprites/Lit
          Point pos=0,-0.5
    Body pos=0.179,2.028
      +SpriteRenderer sprite=@cablecar_body shader=Sprites/Lit
    Platform layer=11 pos=0.227,7.46
      +BoxCollider size=2.4,0.6 offset=0,-4.83 isTrigger=true
      Surface layer=10 pos=0,-5.13
        +BoxCollider size=2.4,0.06 offset=0,-0.03
