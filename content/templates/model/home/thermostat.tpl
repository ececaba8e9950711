!bundle prefabs/model/thermostat
# A thermostat on the wall: a two-digit display ("Num") and the buttons "BtnDown" (blue) and "BtnUp" (red).
!sprite items/home/thermostat pivot=0.5,0
!sprite items/home/arrow_up
thermostat layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@thermostat
    +SpriteAssets data=@assets/sprite/kit:digits!atlas
    Num pos=0,1.26,-0.0001 scale=0.53,0.53
      0 pos=-0.4,0
        +SpriteRenderer sprite=@assets/sprite/kit:2
      1 pos=0.4,0
        +SpriteRenderer sprite=@assets/sprite/kit:2
    BtnDown pos=-0.3,0.55,-0.0001 scale=0.9,0.9
      +BoxCollider size=0.8,0.8
      Up
        +SpriteRenderer sprite=@assets/sprite/kit:btn_up color=0.35,0.7,1,1
      Down active=false
        +SpriteRenderer sprite=@assets/sprite/kit:btn_down color=0.35,0.7,1,1
      Arrow pos=0,0.02,-0.0001 rot=180
        +SpriteRenderer sprite=@arrow_up
    BtnUp pos=0.3,0.55,-0.0001 scale=0.9,0.9
      +BoxCollider size=0.8,0.8
      Up
        +SpriteRenderer sprite=@assets/sprite/kit:btn_up color=1,0.45,0.4,1
      Down active=false
        +SpriteRenderer sprite=@assets/sprite/kit:btn_down color=1,0.45,0.4,1
      Arrow pos=0,0.06,-0.0001
        +SpriteRenderer sprite=@arrow_up
