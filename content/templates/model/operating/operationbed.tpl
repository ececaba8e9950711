!bundle prefabs/model/operationbed
!sprite items/operating/bed_base pivot=0.5,0
!sprite items/operating/bed_top pivot=0.5,0
!sprite items/operating/bed_column pivot=0.5,1
operationbed layer=9
  # The pillar stands still; the top (the model) rises and sinks with a patient on it.
  Base pos=0,0,0.00001
    +SpriteRenderer sprite=@bed_base
  Model layer=9 pos=0,1.45
    +BoxCollider size=3,0.6 offset=0,0.3
    +SpriteRenderer sprite=@bed_top
    # Slides out of the pillar as the top rises, so the top never floats.
    Column pos=0,0.05,0.000005
      +SpriteRenderer sprite=@bed_column
    # A patient lies along the top.
    Platform layer=11
      +BoxCollider size=2.8,1.6 offset=0,1.0 isTrigger=true
      Surface layer=10 pos=0,0.6
        +BoxCollider size=2.8,0.06 offset=0,-0.03
    LiePoint pos=0,0.6
