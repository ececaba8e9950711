!bundle prefabs/model/dishwasher
!sprite items/doors/dishwasher_body pivot=0.5,0
!sprite items/doors/dishwasher_door_* pivot=0.5,0
!atlas doorframes dishwasher_door_*
dishwasher layer=9
  Model layer=9
    +BoxCollider size=1.3,1.35 offset=0,0.675
    +SpriteRenderer sprite=@dishwasher_body
    # The door, folding down to open.
    Front pos=0,-0.15
      +SpriteRenderer sprite=@dishwasher_door_0
      +FrameAnimation assets=@doorframes!atlas interval=0.08
    Open
      +BoxCollider size=1.3,1.35 offset=0,0.675 isTrigger=true
    Close
      +BoxCollider size=1.3,1.35 offset=0,0.675 isTrigger=true
    # The lower rack.
    Platform1 layer=11
      +BoxCollider size=1.0,0.9 offset=0,0.7 isTrigger=true
      Surface layer=10 pos=0,0.27
        +BoxCollider size=1.0,0.06 offset=0,-0.03
