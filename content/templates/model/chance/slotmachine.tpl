!bundle prefabs/model/slotmachine
!sprite items/chance/slot_back pivot=0.5,0
!sprite items/chance/slot_front pivot=0.5,0
!sprite items/chance/slot_lever_* pivot=0.5,0
!sprite items/chance/slot_side_*
!sprite items/chance/slot_top_*
!atlas leverframes slot_lever_*
!atlas sideframes slot_side_*
!atlas topframes slot_top_*
!sprite items/ball as=ball ppu=130
!sprite items/teddy as=teddy ppu=240
!sprite items/apple as=apple ppu=125
!sprite items/cupcake as=cupcake ppu=140
# A three-reel slot machine: a tap pulls the lever; three equal prizes on the middle row win that prize.
# The reels roll behind the front, whose window shows their three rows; "Items" holds the prize icons,
# each named by its prize's id.
slotmachine layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@slot_back
    Mask
      +SpriteRenderer sprite=@slot_front
    Items active=false
      ball
        +SpriteRenderer sprite=@ball
      teddy
        +SpriteRenderer sprite=@teddy
      apple
        +SpriteRenderer sprite=@apple
      cupcake
        +SpriteRenderer sprite=@cupcake
    Line1 pos=-0.48,2.47,-0.00001
      Icon0 pos=0,0.5
        +SpriteRenderer sprite=@ball
      Icon1 pos=0,0
        +SpriteRenderer sprite=@teddy
      Icon2 pos=0,-0.5
        +SpriteRenderer sprite=@apple
    Line2 pos=0,2.47,-0.00001
      Icon0 pos=0,0.5
        +SpriteRenderer sprite=@teddy
      Icon1 pos=0,0
        +SpriteRenderer sprite=@apple
      Icon2 pos=0,-0.5
        +SpriteRenderer sprite=@cupcake
    Line3 pos=0.48,2.47,-0.00001
      Icon0 pos=0,0.5
        +SpriteRenderer sprite=@apple
      Icon1 pos=0,0
        +SpriteRenderer sprite=@cupcake
      Icon2 pos=0,-0.5
        +SpriteRenderer sprite=@ball
    Light
      LightLeft pos=-0.84,2.47
        +SpriteRenderer sprite=@slot_side_0
        +FrameAnimation assets=@sideframes!atlas interval=0.3
      LightRight pos=0.84,2.47
        +SpriteRenderer sprite=@slot_side_0
        +FrameAnimation assets=@sideframes!atlas interval=0.3
      LightTop1 pos=-0.5,3.6
        +SpriteRenderer sprite=@slot_top_0
        +FrameAnimation assets=@topframes!atlas interval=0.1
      LightTop2 pos=0,3.6
        +SpriteRenderer sprite=@slot_top_0
        +FrameAnimation assets=@topframes!atlas interval=0.1
      LightTop3 pos=0.5,3.6
        +SpriteRenderer sprite=@slot_top_0
        +FrameAnimation assets=@topframes!atlas interval=0.1
    Rocker pos=1.22,1.3,-0.00001
      +SpriteRenderer sprite=@slot_lever_0
      +FrameAnimation assets=@leverframes!atlas interval=0.15
