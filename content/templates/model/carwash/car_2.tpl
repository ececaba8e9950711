!bundle prefabs/model/car_2
!sprite items/carwash/car_* pivot=0.5,0
!sprite items/carwash/tyre_*
!atlas tyres tyre_*
# One colour part (the body) drawn white for its tint (in the row's colour until the car takes its own), a spray zone; the cabin stays white. The tyres are
# sprites of the model's tyre list.
car_2 layer=9
  Model layer=9
    +BoxCollider size=2.7,1.7 offset=0,0.85
    +SpriteRenderer sprite=@car_chassis
    +SpriteAssets data=@tyres!atlas
    Front
      Color1
        +BoxCollider size=2.6,0.8 offset=0,0.62 isTrigger=true
        Paint pos=0,0.22
          +SpriteRenderer sprite=@car_paint1 color=0.12,0.53,0.9,1
      Body pos=0,0,-0.00002
        Cabin pos=-0.05,0.98,1
          +SpriteRenderer sprite=@car_paint2
        Window pos=-0.05,1.04
          +SpriteRenderer sprite=@car_window
        HeadLight pos=1.07,0.7
          +SpriteRenderer sprite=@car_headlight
        TailLight pos=-1.12,0.7
          +SpriteRenderer sprite=@car_taillight
        LeftTyre pos=-0.6,0.32
          +BoxCollider size=0.6,0.6 isTrigger=true
          +SpriteRenderer sprite=@tyre_1
        RightTyre pos=0.6,0.32
          +BoxCollider size=0.6,0.6 isTrigger=true
          +SpriteRenderer sprite=@tyre_1
