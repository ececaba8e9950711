!bundle prefabs/model/medicinemachine
# The medicine machine: an ingredient dropped into the hopper is brewed; the flask is tapped for another
# colour; the dials, the two gauges and the counter wander while it brews.
!sprite items/pharmacy/medicine_machine pivot=0.5,0
!sprite items/pharmacy/medicine_flask pivot=0.5,0
!sprite items/pharmacy/medicine_flask_liquid pivot=0.5,0
!sprite items/pharmacy/medicine_tube pivot=0.5,0
!sprite items/pharmacy/medicine_tube_liquid pivot=0.5,0
!sprite items/pharmacy/medicine_bar pivot=0.5,0
!sprite items/pharmacy/medicine_bar_liquid pivot=0.5,0
!sprite items/pharmacy/medicine_dial pivot=0.5,0.5
!sprite items/pharmacy/medicine_needle pivot=0.5,0.05
medicinemachine layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@medicine_machine
    +SpriteAssets data=@assets/sprite/kit:digits!atlas
    # The hopper on top takes the ingredient.
    Platform layer=11
      +BoxCollider size=1.2,0.8 offset=0,2.5 isTrigger=true
      Surface layer=10 pos=0,2.1
        +BoxCollider size=0.6,0.06 offset=0,-0.03
    DragEfc pos=0,2.3,-0.0001
    ClockA pos=-0.6,1.98,-0.00001 scale=0.9,0.9
      +SpriteRenderer sprite=@medicine_dial
      Pointer pos=0,0,-0.00001
        +SpriteRenderer sprite=@medicine_needle
    ClockB pos=0.6,1.98,-0.00001 scale=0.9,0.9
      +SpriteRenderer sprite=@medicine_dial
      Pointer pos=0,0,-0.00001
        +SpriteRenderer sprite=@medicine_needle
    Bottle pos=-0.6,0.93,-0.00001
      +BoxCollider size=0.64,0.84 offset=0,0.42
      +SpriteRenderer sprite=@medicine_flask
      WaterFill pos=0,0.04,0.000005
        +SpriteRenderer sprite=@medicine_flask_liquid shader=Sprites/FillLit
    Tube pos=0.05,0.95,-0.00001
      +SpriteRenderer sprite=@medicine_tube
      WaterFill pos=0,0.08,0.000005
        +SpriteRenderer sprite=@medicine_tube_liquid shader=Sprites/FillLit
    RedBar pos=0.5,0.95,-0.00001
      +SpriteRenderer sprite=@medicine_bar
      WaterFill pos=0,0.08,-0.000005
        +SpriteRenderer sprite=@medicine_bar_liquid shader=Sprites/FillLit color=0.95,0.3,0.3,1
    BlueBar pos=0.78,0.95,-0.00001
      +SpriteRenderer sprite=@medicine_bar
      WaterFill pos=0,0.08,-0.000005
        +SpriteRenderer sprite=@medicine_bar_liquid shader=Sprites/FillLit color=0.3,0.6,1,1
    Front
      Num pos=0,0.55,-0.00002 scale=0.6,0.6
        0 pos=-0.34,0
          +SpriteRenderer sprite=@assets/sprite/kit:0 color=0.43,1,0.54,1
        1 pos=0,0
          +SpriteRenderer sprite=@assets/sprite/kit:0 color=0.43,1,0.54,1
        2 pos=0.34,0
          +SpriteRenderer sprite=@assets/sprite/kit:0 color=0.43,1,0.54,1
    CreatePoint pos=1.45,0.8
    CheckPoint pos=1.45,0.6
