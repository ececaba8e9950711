!bundle prefabs/model/medicineconveyor
# The belt runs from local x 0 to 3.4 above the platform point; pills pile up at 3.27.
!sprite items/pharmacy/conveyor pivot=0,0
!sprite items/pharmacy/conveyor_slat pivot=0.5,0.5
!sprite items/pill pivot=0.5,0
medicineconveyor layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@conveyor
    Back
      Conveyor pos=0,0.88
        Line0 pos=0.2,0
          +SpriteRenderer sprite=@conveyor_slat
        Line1 pos=0.6,0
          +SpriteRenderer sprite=@conveyor_slat
        Line2 pos=1.0,0
          +SpriteRenderer sprite=@conveyor_slat
        Line3 pos=1.4,0
          +SpriteRenderer sprite=@conveyor_slat
        Line4 pos=1.8,0
          +SpriteRenderer sprite=@conveyor_slat
        Line5 pos=2.2,0
          +SpriteRenderer sprite=@conveyor_slat
        Line6 pos=2.6,0
          +SpriteRenderer sprite=@conveyor_slat
        Line7 pos=3.0,0
          +SpriteRenderer sprite=@conveyor_slat
        Line8 pos=3.4,0
          +SpriteRenderer sprite=@conveyor_slat
    Platform layer=11
      +BoxCollider size=3.6,0.5 offset=1.8,1.1 isTrigger=true
      Surface layer=10 pos=0,0.92
        +BoxCollider size=3.6,0.06 offset=1.8,-0.03
    CreatePoint pos=0.3,1.2
    Btn1 pos=0.9,0.3
      +BoxCollider size=0.4,0.4
      Up
        +SpriteRenderer sprite=@assets/sprite/kit:btn_up color=0.5,0.8,1,1
      Down active=false
        +SpriteRenderer sprite=@assets/sprite/kit:btn_down color=0.5,0.8,1,1
    1 pos=0.9,0.55
      pill
        +SpriteRenderer sprite=@pill
    Btn2 pos=2.1,0.3
      +BoxCollider size=0.4,0.4
      Up
        +SpriteRenderer sprite=@assets/sprite/kit:btn_up color=0.5,0.8,1,1
      Down active=false
        +SpriteRenderer sprite=@assets/sprite/kit:btn_down color=0.5,0.8,1,1
    2 pos=2.1,0.55
      redpill
        +SpriteRenderer sprite=@pill
    Btn3 pos=3.3,0.3
      +BoxCollider size=0.4,0.4
      Up
        +SpriteRenderer sprite=@assets/sprite/kit:btn_up color=0.5,0.8,1,1
      Down active=false
        +SpriteRenderer sprite=@assets/sprite/kit:btn_down color=0.5,0.8,1,1
    3 pos=3.3,0.55
      yellowpill
        +SpriteRenderer sprite=@pill
