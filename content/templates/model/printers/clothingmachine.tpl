!bundle prefabs/model/clothingmachine
# The T-shirt printer: a garment button below the window prints that shirt behind the roll-up door; the
# arrows beside the screen step the print. Shirts dropped in are replaced by the print.
!sprite items/printers/clothing_machine pivot=0.5,0
!sprite items/printers/printer_door pivot=0.5,0
!sprite items/printers/arrow pivot=0.5,0.5
!sprite garments/tops_1_fold as=tops1 pivot=0.5,0
!sprite garments/tops_4_fold as=tops4 pivot=0.5,0
!sprite garments/tops_5_fold as=tops5 pivot=0.5,0
!sprite kit/light_off scale=2 ppu=200
!sprite kit/light_on scale=2 ppu=200
!atlas lights light_off light_on
clothingmachine layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@clothing_machine
    Platform layer=11
      +BoxCollider size=1.9,1.3 offset=-0.5,1.24 isTrigger=true
      Surface layer=10 pos=-0.5,0.8
        +BoxCollider size=1.9,0.06 offset=0,-0.03
      Point pos=-0.5,0.8
    Front
      Door pos=-0.5,1.84
        +SpriteRenderer sprite=@printer_door
      Display pos=1.04,2.5,-0.00002
        +SpriteRenderer
        Screen pos=0,0,0.00001 scale=0.75,0.9
          +SpriteRenderer sprite=@assets/sprite/kit:screen_dark
        LeftBtn pos=-0.22,-0.62
          +BoxCollider size=0.4,0.4
          Up
            +SpriteRenderer sprite=@assets/sprite/kit:btn_up color=0.55,0.8,1,1
          Down active=false
            +SpriteRenderer sprite=@assets/sprite/kit:btn_down color=0.55,0.8,1,1
          Arrow pos=0,0,-0.00001 scale=-0.6,0.6
            +SpriteRenderer sprite=@arrow
        RightBtn pos=0.22,-0.62
          +BoxCollider size=0.4,0.4
          Up
            +SpriteRenderer sprite=@assets/sprite/kit:btn_up color=0.55,0.8,1,1
          Down active=false
            +SpriteRenderer sprite=@assets/sprite/kit:btn_down color=0.55,0.8,1,1
          Arrow pos=0,0,-0.00001 scale=0.6,0.6
            +SpriteRenderer sprite=@arrow
      ClothingSelector pos=0,0.3
        tops1 pos=-1.1,0
          +BoxCollider size=0.4,0.4
          Up
            +SpriteRenderer sprite=@assets/sprite/kit:btn_up color=1,0.85,0.4,1
          Down active=false
            +SpriteRenderer sprite=@assets/sprite/kit:btn_down color=1,0.85,0.4,1
          Shirt pos=0,-0.13,-0.00001 scale=0.55,0.55
            +SpriteRenderer sprite=@tops1
        tops4 pos=-0.4,0
          +BoxCollider size=0.4,0.4
          Up
            +SpriteRenderer sprite=@assets/sprite/kit:btn_up color=1,0.85,0.4,1
          Down active=false
            +SpriteRenderer sprite=@assets/sprite/kit:btn_down color=1,0.85,0.4,1
          Shirt pos=0,-0.13,-0.00001 scale=0.55,0.55
            +SpriteRenderer sprite=@tops4
        tops5 pos=0.3,0
          +BoxCollider size=0.4,0.4
          Up
            +SpriteRenderer sprite=@assets/sprite/kit:btn_up color=1,0.85,0.4,1
          Down active=false
            +SpriteRenderer sprite=@assets/sprite/kit:btn_down color=1,0.85,0.4,1
          Shirt pos=0,-0.13,-0.00001 scale=0.55,0.55
            +SpriteRenderer sprite=@tops5
      Mask
        LightLeft pos=-1.3,3.0 scale=1.6,1.6
          +SpriteRenderer sprite=@light_off color=1,0.5,0.6,1
          +FrameAnimation assets=@lights!atlas interval=0.2
        LightRight pos=1.3,3.0 scale=1.6,1.6
          +SpriteRenderer sprite=@light_off color=1,0.5,0.6,1
          +FrameAnimation assets=@lights!atlas interval=0.2
        Tips pos=1.04,1.25 scale=1.6,1.6
          +SpriteRenderer sprite=@light_off color=0.5,1,0.5,1
          +FrameAnimation assets=@lights!atlas interval=0.1
        TipsMask pos=1.04,1.25
