!bundle prefabs/model/heightmeter
!sprite items/exam/height_meter pivot=0.5,0
!sprite items/exam/height_meter_head pivot=0.4,0.5
!sprite items/exam/height_meter_screen
heightmeter layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@height_meter
    +SpriteAssets data=@assets/sprite/kit:digits!atlas
    # The sliding head; a drag anywhere on the meter moves it between 0.6 and 4.5.
    Pole pos=0,2,-0.00001
      +SpriteRenderer sprite=@height_meter_head
    Screen pos=0,5.3,-0.00001
      +SpriteRenderer sprite=@height_meter_screen
    Num pos=0,5.3,-0.00002 scale=0.3,0.3
      0 pos=-0.3,0
        +SpriteRenderer sprite=@assets/sprite/kit:0 color=0.43,1,0.54,1
      1 pos=0,0
        +SpriteRenderer sprite=@assets/sprite/kit:0 color=0.43,1,0.54,1
      2 pos=0.3,0
        +SpriteRenderer sprite=@assets/sprite/kit:0 color=0.43,1,0.54,1
