!bundle prefabs/model/clock
!sprite items/lamps/clock pivot=0.5,0
!sprite items/lamps/clock_hour pivot=0.5,0.1
!sprite items/lamps/clock_minute pivot=0.5,0.08
clock layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@clock
    # The hands turn about the face's centre.
    Hour pos=0,0.5,-0.00001
      +SpriteRenderer sprite=@clock_hour
    Minute pos=0,0.5,-0.00002
      +SpriteRenderer sprite=@clock_minute
