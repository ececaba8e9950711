!bundle prefabs/model/breaker
!sprite items/home/breaker_box pivot=0.5,0
!sprite items/home/breaker_on pivot=0.5,0.5
!sprite items/home/breaker_off pivot=0.5,0.5
breaker layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@breaker_box
    # The lever up while the power is on, down while it is off.
    Open pos=0,0.55,-0.0001
      +SpriteRenderer sprite=@breaker_on
    Close pos=0,0.55,-0.0001 active=false
      +SpriteRenderer sprite=@breaker_off
