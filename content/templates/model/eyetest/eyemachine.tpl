!bundle prefabs/model/eyemachine
!sprite items/eyetest/eye_machine pivot=0.5,0
eyemachine layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@eye_machine
    # Its box hangs on the point, in front of the stand.
    Platform layer=11
      +BoxCollider size=1.2,0.4 offset=0.9,0.2 isTrigger=true
      Point pos=1.1,0
