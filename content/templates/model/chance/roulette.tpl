!bundle prefabs/model/roulette
!sprite items/chance/roulette pivot=0.5,0
!sprite items/chance/roulette_light
!sprite items/chance/roulette_star
!sprite items/chance/wheel_lamp_* pivot=0.5,0
!atlas lampframes wheel_lamp_*
!sprite items/ball as=ball ppu=162
!sprite items/teddy as=teddy ppu=300
!sprite items/toycar as=toycar ppu=437
!sprite items/apple as=apple ppu=156
!sprite items/cupcake as=cupcake ppu=175
!sprite items/banana as=banana ppu=200
!sprite items/hat as=hat ppu=300
!sprite items/sandwich as=sandwich ppu=200
!atlas gifts ball teddy toycar apple cupcake banana hat sandwich
# A prize wheel: a press runs a light round its twelve points until it stops on one. The even points
# show prizes dealt from the gift icons (each named by its prize's id), the odd ones a star: a blank.
roulette layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@roulette
    +SpriteAssets data=@gifts!atlas
    Points pos=0,2.3,-0.0001
      0 pos=0.000,0.840
        +SpriteRenderer sprite=@roulette_light color=1,1,1,0
        Sprite pos=0,0,-0.0001
          +SpriteRenderer sprite=@roulette_star
      1 pos=0.420,0.727
        +SpriteRenderer sprite=@roulette_light color=1,1,1,0
        Sprite pos=0,0,-0.0001
          +SpriteRenderer sprite=@roulette_star
      2 pos=0.727,0.420
        +SpriteRenderer sprite=@roulette_light color=1,1,1,0
        Sprite pos=0,0,-0.0001
          +SpriteRenderer sprite=@roulette_star
      3 pos=0.840,0.000
        +SpriteRenderer sprite=@roulette_light color=1,1,1,0
        Sprite pos=0,0,-0.0001
          +SpriteRenderer sprite=@roulette_star
      4 pos=0.727,-0.420
        +SpriteRenderer sprite=@roulette_light color=1,1,1,0
        Sprite pos=0,0,-0.0001
          +SpriteRenderer sprite=@roulette_star
      5 pos=0.420,-0.727
        +SpriteRenderer sprite=@roulette_light color=1,1,1,0
        Sprite pos=0,0,-0.0001
          +SpriteRenderer sprite=@roulette_star
      6 pos=0.000,-0.840
        +SpriteRenderer sprite=@roulette_light color=1,1,1,0
        Sprite pos=0,0,-0.0001
          +SpriteRenderer sprite=@roulette_star
      7 pos=-0.420,-0.727
        +SpriteRenderer sprite=@roulette_light color=1,1,1,0
        Sprite pos=0,0,-0.0001
          +SpriteRenderer sprite=@roulette_star
      8 pos=-0.727,-0.420
        +SpriteRenderer sprite=@roulette_light color=1,1,1,0
        Sprite pos=0,0,-0.0001
          +SpriteRenderer sprite=@roulette_star
      9 pos=-0.840,-0.000
        +SpriteRenderer sprite=@roulette_light color=1,1,1,0
        Sprite pos=0,0,-0.0001
          +SpriteRenderer sprite=@roulette_star
      10 pos=-0.727,0.420
        +SpriteRenderer sprite=@roulette_light color=1,1,1,0
        Sprite pos=0,0,-0.0001
          +SpriteRenderer sprite=@roulette_star
      11 pos=-0.420,0.727
        +SpriteRenderer sprite=@roulette_light color=1,1,1,0
        Sprite pos=0,0,-0.0001
          +SpriteRenderer sprite=@roulette_star
    Lamp pos=0,3.38,-0.0001
      +SpriteRenderer sprite=@wheel_lamp_0
      +FrameAnimation assets=@lampframes!atlas interval=0.1
    Btns pos=0,0.75,-0.0001
      Up
        +SpriteRenderer sprite=@assets/sprite/kit:btn_up color=1,0.85,0.3,1
      Down active=false
        +SpriteRenderer sprite=@assets/sprite/kit:btn_down color=1,0.85,0.3,1
    # The boxed prize stands on the floor beside the stand.
    CreatePoint pos=1.05,0
