!bundle prefabs/model/eyebox
!sprite items/eyetest/eye_box pivot=0.5,0
eyebox layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@eye_box
    # A patient stands in it; a card dropped on it falls onto the point.
    Platform layer=11
      +BoxCollider size=1.4,1.4 offset=0,1.1 isTrigger=true
      Surface layer=10 pos=0,0.66
        +BoxCollider size=1.4,0.06 offset=0,-0.03
      Point pos=-0.45,0.66
