!bundle prefabs/model/fan
!sprite items/home/fan_body pivot=0.5,0
!sprite items/home/fan_blades pivot=0.5,0.5
fan layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@fan_body
    Fan pos=0,0.7,-0.0001
      +SpriteRenderer sprite=@fan_blades
