!bundle prefabs/model/alarm
!sprite items/home/alarm_* pivot=0.5,0
alarm layer=9
  Model layer=9
    +BoxCollider size=0.8,1 offset=0,0.5
    +SpriteRenderer sprite=@alarm_base
    # The dome lit red at rest; switched on it flashes green and red.
    Red pos=0,0.2,0.0001
      +SpriteRenderer sprite=@alarm_red
    Green pos=0,0.2,0.0001 active=false
      +SpriteRenderer sprite=@alarm_green
