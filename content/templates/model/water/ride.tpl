!bundle prefabs/model/ride
!sprite items/water/ride pivot=0.5,0
!sprite items/water/tyre
ride layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@ride
    LeftTyre pos=-0.4,0.18,-0.0001
      +SpriteRenderer sprite=@tyre
    RightTyre pos=0.4,0.18,-0.0001
      +SpriteRenderer sprite=@tyre
    # The rider sits astride the back.
    Platform1 layer=11
      +BoxCollider size=0.8,0.5 offset=-0.2,0.9 isTrigger=true
      Surface layer=10 pos=-0.2,0.7
        +BoxCollider size=0.8,0.06 offset=0,-0.03
