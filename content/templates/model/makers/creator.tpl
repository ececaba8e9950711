!bundle prefabs/model/creator
!sprite items/makers/creator pivot=0.5,0
!sprite items/makers/gauge_*
# A ball dispenser: press it and drag a ball away; the gauge shows how many are left.
creator layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@creator
    State pos=0,0.3,-0.0001
      0
        +SpriteRenderer sprite=@gauge_0
      1 active=false
        +SpriteRenderer sprite=@gauge_1
      2 active=false
        +SpriteRenderer sprite=@gauge_2
      3 active=false
        +SpriteRenderer sprite=@gauge_3
      4 active=false
        +SpriteRenderer sprite=@gauge_4
      5 active=false
        +SpriteRenderer sprite=@gauge_5
