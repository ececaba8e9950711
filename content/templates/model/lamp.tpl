!bundle prefabs/model/lamp
!sprite items/lamp pivot=0.5,0
!sprite items/lamp_light
lamp layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@lamp
    # The glow the lamp shows while it is on, round the shade.
    Light active=false pos=0,1.83,-0.0002
      +SpriteRenderer sprite=@lamp_light
