!bundle prefabs/model/oxygentank
!sprite items/emergency/oxygen_tank pivot=0.5,0
!sprite items/emergency/gauge
!sprite items/emergency/needle pivot=0.5,0.1
!sprite items/emergency/valve
oxygentank layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@oxygen_tank
    +SpriteAssets data=@assets/sprite/kit:digits!atlas
    # The valve knob: turned 90 degrees it is closed, at 0 open.
    Btn pos=0,2.02,-0.00001 rot=90
      +SpriteRenderer sprite=@valve
    Num pos=0,0.53,-0.00002 scale=0.45,0.45
      0 pos=-0.17,0
        +SpriteRenderer sprite=@assets/sprite/kit:0 color=0.43,1,0.54,1
      1 pos=0.17,0
        +SpriteRenderer sprite=@assets/sprite/kit:0 color=0.43,1,0.54,1
    Gauge1 pos=-0.2,1.1,-0.00001
      +SpriteRenderer sprite=@gauge
    Gauge2 pos=0.2,1.1,-0.00001
      +SpriteRenderer sprite=@gauge
    Pointer1 pos=-0.2,1.08,-0.00002
      +SpriteRenderer sprite=@needle
    Pointer2 pos=0.2,1.08,-0.00002
      +SpriteRenderer sprite=@needle
    # Oxygen streams from the valve while it is open.
    DragEfc pos=0,2.1
