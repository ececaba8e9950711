!bundle prefabs/model/camerae
!sprite items/camera/camerae pivot=0.5,0
# An instant camera: a lens that films what is in front of it onto the screen, zoom and filter buttons on
# its side and a shutter on top; pictures come out of its slot below.
camerae layer=9
  Model layer=9
    # Up to the shutter on top, so a press there reaches the camera.
    +BoxCollider size=1.9,1.7 offset=0,0.85
    +SpriteRenderer sprite=@camerae
    # The lens (it leaves out the UI, the buttons and what only the player sees).
    Camera pos=0.03,2.2
      +Camera orthographicSize=1 nearClip=0.01 farClip=30 depth=-1 backgroundColor=0.78,0.88,1,1
    # The screen shows what the lens sees; the flash whitens it.
    Plane layer=16 pos=-0.2,0.73,-0.0002 scale=1.2,1.5
      +SpriteRenderer sprite=@assets/sprite/kit:screen_dark
    FlashMask active=false pos=-0.2,0.73,-0.0003 scale=1.2,1.5
      +SpriteRenderer sprite=@assets/sprite/kit:screen_lit
    BtnTakePhoto pos=0.55,1.48,-0.0002 scale=0.8,0.8
      +BoxCollider size=0.4,0.4
      Up
        +SpriteRenderer sprite=@assets/sprite/kit:btn_up color=1,0.35,0.35,1
      Down active=false
        +SpriteRenderer sprite=@assets/sprite/kit:btn_down color=1,0.35,0.35,1
    BtnView1 pos=0.71,0.95,-0.0002 scale=0.6,0.6
      +BoxCollider size=0.4,0.4
      +SpriteRenderer sprite=@assets/sprite/kit:btn_square_up
      Selected pos=0,0,-0.00001 scale=0.6,0.6
        +SpriteRenderer sprite=@assets/sprite/kit:light_on color=0.3,0.9,0.4,1
    BtnView2 pos=0.71,0.68,-0.0002 scale=0.6,0.6
      +BoxCollider size=0.4,0.4
      +SpriteRenderer sprite=@assets/sprite/kit:btn_square_up
      Selected active=false pos=0,0,-0.00001 scale=0.9,0.9
        +SpriteRenderer sprite=@assets/sprite/kit:light_on color=0.3,0.9,0.4,1
    # One light per filter, in filter order: none, sun, colourful, inverse, black edge, grey.
    BtnChangeFilter pos=0.71,0.27,-0.0002 scale=0.7,0.7
      +BoxCollider size=0.4,0.4
      Null
        +SpriteRenderer sprite=@assets/sprite/kit:light_off
      Sun active=false
        +SpriteRenderer sprite=@assets/sprite/kit:light_on color=1,0.8,0.3,1
      Colorful active=false
        +SpriteRenderer sprite=@assets/sprite/kit:light_on color=1,0.4,0.9,1
      Inverse active=false
        +SpriteRenderer sprite=@assets/sprite/kit:light_on color=0.3,0.5,1,1
      BlackEdge active=false
        +SpriteRenderer sprite=@assets/sprite/kit:light_on color=0.2,0.2,0.2,1
      Grey active=false
        +SpriteRenderer sprite=@assets/sprite/kit:light_on color=0.7,0.7,0.7,1
    # Pictures come out beside the camera.
    CreatePoint pos=1.5,0.2
