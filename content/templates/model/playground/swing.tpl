!bundle prefabs/model/swing
!sprite items/playground/swing_frame pivot=0.5,0
!sprite items/playground/swing_seat pivot=0.5,1
# A swing: the seat and its ropes hang from the top of the frame and sway about it.
swing layer=9
  Frame pos=0,0,0.0004
    +SpriteRenderer sprite=@swing_frame
  Model layer=9 pos=0,3.5
    +BoxCollider size=auto
    +SpriteRenderer sprite=@swing_seat
    Swing pos=0,-2.8
      SitPoint pos=0,0.08
    Platform layer=11
      +BoxCollider size=0.9,0.5 offset=0,-2.55 isTrigger=true
      Surface layer=10 pos=0,-2.72
        +BoxCollider size=0.9,0.06 offset=0,-0.03
