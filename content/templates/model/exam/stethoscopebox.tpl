!bundle prefabs/model/stethoscopebox
!sprite items/exam/stethoscope_case_fold pivot=0.5,0
!sprite items/exam/stethoscope_case_unfold pivot=0.5,0
stethoscopebox layer=9
  Model layer=9
    +BoxCollider size=0.9,0.6 offset=0,0.3
    # The two looks; each collider is the case's touch area in that look.
    Fold
      +BoxCollider size=0.9,0.6 isTrigger=true
      Sprite pos=0,-0.3
        +SpriteRenderer sprite=@stethoscope_case_fold
    Unfold
      +BoxCollider size=1.6,0.8 isTrigger=true
      Sprite pos=0,-0.4
        +SpriteRenderer sprite=@stethoscope_case_unfold
    Point pos=0,0.25,-0.00001
