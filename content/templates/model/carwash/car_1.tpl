!bundle prefabs/model/car_1
!sprite items/carwash/car_* pivot=0.5,0
!sprite items/carwash/tyre_*
!atlas tyres tyre_*
# Two colour parts (the body and the cabin) drawn white for their tint (in the row's colours until the car takes its own), each a spray zone; "Color3" above
# the roof is the cabin's second zone. The tyres are sprites of the model's tyre list.
car_1 layer=9
  Model layer=9
    +BoxCollider size=2.7,1.7 offset=0,0.85
    +SpriteRenderer sprite=@car_chassis
    +SpriteAssets data=@tyres!atlas
    Front
      Color1
        +BoxCollider size=2.6,0.8 offset=0,0.62 isTrigger=true
        Paint pos=0,0.22
          +SpriteRenderer sprite=@car_paint1 color=0.9,0.22,0.21,1
      Color2
        +BoxCollider size=1.6,0.66 offset=-0.05,1.33 isTrigger=true
        Paint pos=-0.05,0.98
          +SpriteRenderer sprite=@car_paint2 color=1,0.93,0.35,1
      Color3
        +BoxCollider size=1.4,0.4 offset=-0.05,1.86 isTrigger=true
      Body pos=0,0,-0.00002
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
