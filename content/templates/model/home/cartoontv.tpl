!bundle prefabs/model/cartoontv
# A television on legs whose cartoon ("Light", a looping frame animation) a tap freezes and lets run again;
# things stand on its top.
!sprite items/home/tvb_set pivot=0.5,0
!sprite items/home/tvb_screen_*
!atlas cartoon tvb_screen_1 tvb_screen_2 tvb_screen_3 tvb_screen_4
cartoontv layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@tvb_set
    Light pos=-0.12,0.93,-0.0001
      +SpriteRenderer sprite=@tvb_screen_1
      +FrameAnimation assets=@cartoon!atlas interval=0.4 isLoop=true isPlaying=true
    Platform layer=11
      +BoxCollider size=1.6,0.5 offset=0,1.75 isTrigger=true
      Surface layer=10 pos=0,1.52
        +BoxCollider size=1.7,0.06 offset=0,-0.03
