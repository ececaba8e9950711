!bundle prefabs/model/operationbed
!sprite items/operating/bed_base pivot=0.5,0
!sprite items/operating/bed_top pivot=0.5,0
operationbed layer=9
  # The pillar stands still; the top (the model) rises and sinks with a patient on it.
  Base pos=0,0,0.00001
    +SpriteRenderer sprite=@bed_base
  Model layer=9 pos=0,1.45
    +BoxCollider size=3,0.6 offset=0,0.3
    +SpriteRenderer sprite=@bed_top
