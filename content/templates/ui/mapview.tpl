!bundle prefabs/ui/mapview
# The town map: a street of six buildings to scroll along, each a button into its place. The town
# picture is 5120 x 1536 UI units, positions below count from its lower-left corner. The decorations
# (clouds, cars, waving children, the cat, sun and moon) are driven by the map's own components; the bird
# and the cable car carry theirs here.
!sprite map/town scale=0.5
!sprite map/light scale=0.5
!sprite map/lamp_post
!sprite map/bld_*
!sprite map/sun
!sprite map/sun_eye
!sprite map/sun_rays
!sprite map/moon
!sprite map/moon_eye
!sprite map/moon_glow
!sprite map/cloud
!sprite map/car_*
!sprite map/tyre
!sprite map/kid_body
!sprite map/kid_eye
!sprite map/kid_hand
!sprite map/cat
!sprite map/cat_eye
!sprite map/bird
!sprite map/cable_*
!sprite ui/icon_reset
!sprite ui/fill_ring
!sprite ui/btn_reset_bg
MapView rect=fill
  Sky rect=fill
    +Image sprite=@assets/sprite/ui:white color=0.49,0.68,0.96,1
  ScrollView rect=fill
    +ScrollRect content=&ScrollView/Area viewport=&ScrollView horizontal=true vertical=false elasticity=0.1
    +RectMask2D
    Area rect=0,0,2560,768,5120,1536
      Sun rect=0,0,4200,1290,300,300
        Light rect=0.5,0.5,0,0,460,460
          +Image sprite=@sun_rays
        Body rect=0.5,0.5,0,0,300,300
          +Image sprite=@sun
        Eye rect=0.5,0.5,0,10,140,50
          +Image sprite=@sun_eye
      Moon rect=0,0,4200,1290,260,260 active=false
        Light rect=0.5,0.5,0,0,460,440
          +Image sprite=@moon_glow
        Body rect=0.5,0.5,0,0,260,260
          +Image sprite=@moon
        Eye rect=0.5,0.5,-30,20,120,40
          +Image sprite=@moon_eye
      Clound1 rect=0.43,0,-700,1400,420,180
        +Image sprite=@cloud
      Clound2 rect=0.43,0,600,1250,420,180
        +Image sprite=@cloud
      Clound3 rect=0.43,0,1900,1400,420,180
        +Image sprite=@cloud
      Clound4 rect=0.43,0,3200,1250,420,180
        +Image sprite=@cloud
      # The town takes the pointer so that a drag on bare ground or sky reaches the scroll view above it.
      Town rect=0,0,2560,768,5120,1536
        +Image sprite=@town raycastTarget=true
      # The cable car's towers stand behind the buildings; its rope runs at y 1490, above the roofs.
      CableRope rect=0.25,0,1930,1221,1260,590
        +Image sprite=@cable_rope raycastTarget=false
      BtnSceneA rect=0,0,450,940,520,560
        +Button
        Image rect=0.5,0.5,0,0,520,560
          +Image sprite=@bld_shop raycastTarget=true
      BtnSceneB rect=0,0,1150,940,520,560
        +Button
        Image rect=0.5,0.5,0,0,520,560
          +Image sprite=@bld_salon raycastTarget=true
      BtnSceneC rect=0,0,1950,940,520,560
        +Button
        Image rect=0.5,0.5,0,0,520,560
          +Image sprite=@bld_home raycastTarget=true
      BtnSceneD rect=0,0,2750,940,520,560
        +Button
        Image rect=0.5,0.5,0,0,520,560
          +Image sprite=@bld_clinic raycastTarget=true
      BtnSceneF rect=0,0,3550,940,520,560
        +Button
        Image rect=0.5,0.5,0,0,520,560
          +Image sprite=@bld_park raycastTarget=true
      BtnSceneE rect=0,0,4480,940,520,560
        +Button
        Image rect=0.5,0.5,0,0,520,560
          +Image sprite=@bld_beach raycastTarget=true
      BtnLight1 rect=0,0,760,770,80,300
        +Image sprite=@lamp_post raycastTarget=true
        +Button
      BtnLight2 rect=0,0,1540,770,80,300
        +Image sprite=@lamp_post raycastTarget=true
        +Button
      BtnLight3 rect=0,0,2360,770,80,300
        +Image sprite=@lamp_post raycastTarget=true
        +Button
      BtnLight4 rect=0,0,3940,770,80,300
        +Image sprite=@lamp_post raycastTarget=true
        +Button
      Light rect=0,0,2560,768,5120,1536
        +Image sprite=@light raycastTarget=false
      Cars rect=0,0,1000,0,0,0
        Car1 rect=0.5,0.5,0,0,320,170 active=false
          +Image sprite=@car_1
          LeftTyre rect=0.5,0.5,-90,-60,80,80
            +Image sprite=@tyre
          RightTyre rect=0.5,0.5,90,-60,80,80
            +Image sprite=@tyre
        Car2 rect=0.5,0.5,0,0,320,170 active=false
          +Image sprite=@car_2
          LeftTyre rect=0.5,0.5,-90,-60,80,80
            +Image sprite=@tyre
          RightTyre rect=0.5,0.5,90,-60,80,80
            +Image sprite=@tyre
        Car3 rect=0.5,0.5,0,0,320,170 active=false
          +Image sprite=@car_3
          LeftTyre rect=0.5,0.5,-90,-60,80,80
            +Image sprite=@tyre
          RightTyre rect=0.5,0.5,90,-60,80,80
            +Image sprite=@tyre
        Top rect=0.5,0.5,0,0,0,0
        Bottom rect=0.5,0.5,0,0,0,0
      Character1 rect=0,0,1250,330,180,260
        LeftHand rect=0.5,0.5,-62,-20,40,100
          +Image sprite=@kid_hand
        RightHand rect=0.5,0.5,62,-20,40,100
          +Image sprite=@kid_hand
        Body rect=0.5,0.5,0,0,180,260
          +Image sprite=@kid_body
        Eye rect=0.5,0.5,0,40,80,26
          +Image sprite=@kid_eye
      Character2 rect=0,0,3150,300,180,260
        LeftHand rect=0.5,0.5,-62,-20,40,100
          +Image sprite=@kid_hand
        RightHand rect=0.5,0.5,62,-20,40,100
          +Image sprite=@kid_hand
        Body rect=0.5,0.5,0,0,180,260
          +Image sprite=@kid_body
        Eye rect=0.5,0.5,0,40,80,26
          +Image sprite=@kid_eye
      Cat1 rect=0,0,2300,300,200,170
        Body rect=0.5,0.5,0,0,200,170
          +Image sprite=@cat
        Eye rect=0.5,0.5,2,-10,90,26
          +Image sprite=@cat_eye
      # Flies between x 851 and 2401 of the town, clear of the cable car's stretch (2720 to 3700).
      Bird rect=0.43,0,-700,1420,160,120
        +Image sprite=@bird raycastTarget=false
        +MapViewFlyItem
      # Its position is the trolley on the rope; the cabin's top edge hangs from "Point", 108 above its centre.
      CableCar rect=0.25,0,1440,1490,0,0
        +MapViewCableCar
        Pole1 rect=0.5,0.5,0,3,70,40
          +Image sprite=@cable_trolley raycastTarget=false
          Pole2 rect=0.5,0.5,0,0,0,0
            Arm rect=0.5,0.5,0,-25,14,50
              +Image sprite=@cable_arm raycastTarget=false
            Point rect=0.5,0.5,0,-50,0,0
        Body rect=0.5,0.5,0,-155,170,216
          +Image sprite=@cable_cabin raycastTarget=false
  BtnBack rect=0,1,130,-130,180,180
    +Image sprite=@assets/sprite/ui:btn_back
    +Button
  # Inset so that the completion bounce (up to 1.5 times its size) stays on the screen.
  BtnReset rect=1,1,-170,-170,180,180
    +Image sprite=@btn_reset_bg
    FillBG rect=0.5,0.5,0,0,180,180
      +Image sprite=@fill_ring type=Filled fillMethod=Radial360 fillAmount=0
    Icon rect=0.5,0.5,0,0,120,120
      +Image sprite=@icon_reset
  Mask active=false rect=fill
    +Image sprite=@assets/sprite/ui:white color=1,1,1,0
