!bundle prefabs/model/vidicondisplay
!sprite items/camera/displayframe pivot=0.5,0
# The video camera's display: while on, its screen shows the camera's picture and a red light.
vidicondisplay layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@displayframe
    Plane layer=16 pos=0,0.74,-0.0002 scale=1.84,1.4
      +SpriteRenderer sprite=@assets/sprite/kit:screen_dark
    Content pos=0.9,1.2,-0.0003 scale=0.3,0.3
      +SpriteRenderer sprite=@assets/sprite/kit:light_on color=1,0.2,0.2,1
