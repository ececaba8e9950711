!bundle prefabs/model/eyescreen
!sprite items/eyetest/eye_screen pivot=0.5,0
!sprite items/eyetest/eye_track
!sprite items/eyetest/eye_knob
!sprite items/eyetest/eye_chart_1 as=1
!sprite items/eyetest/eye_chart_2 as=2
!sprite items/eyetest/eye_chart_3 as=3
!atlas charts 1 2 3
eyescreen layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@eye_screen
    +SpriteAssets data=@charts!atlas
    # Off until a patient stands in the eye-test box; the chart blurs until both knobs find their places.
    Displayer pos=0,1.25,-0.00001
      Dark scale=1.5,2.1
        +SpriteRenderer sprite=@assets/sprite/kit:screen_dark
      BlurImage pos=0,0,-0.00001
        +SpriteRenderer shader=Custom/Blur
    BtnLeft pos=-0.95,1.25,-0.00001
      +BoxCollider size=0.5,1.9 isTrigger=true
      +SpriteRenderer sprite=@eye_track
      Scale pos=0,0,-0.00001
        +SpriteRenderer sprite=@eye_knob
    BtnRight pos=0.95,1.25,-0.00001
      +BoxCollider size=0.5,1.9 isTrigger=true
      +SpriteRenderer sprite=@eye_track
      Scale pos=0,0,-0.00001
        +SpriteRenderer sprite=@eye_knob
