!bundle prefabs/model/copierb
!sprite items/makers/copierb pivot=0.5,0
# A copier worked by a tap: its light is green while it can copy and grey once it has made all it may.
copierb layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@copierb
    On pos=0,0.6,-0.0001
      +SpriteRenderer sprite=@assets/sprite/kit:light_on color=0.4,1,0.4,1
    Off active=false pos=0,0.6,-0.0001
      +SpriteRenderer sprite=@assets/sprite/kit:light_off
    CreatePoint pos=1.2,0
