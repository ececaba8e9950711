!bundle prefabs/model/washingmachine
!sprite items/appliances/washingmachine pivot=0.5,0
!sprite items/appliances/washingmachine_door_* pivot=0.5,0
!atlas door washingmachine_door_*
washingmachine layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@washingmachine
    # The round door swinging open to the left.
    Front pos=0,0,-0.0001
      +SpriteRenderer sprite=@washingmachine_door_0
      +FrameAnimation assets=@door!atlas interval=0.08
    # The drum's middle: where the bubbles of a wash and the sparkle after it show.
    DragEfc pos=0,0.9,-0.0003
    Open
      +BoxCollider size=1.8,2 offset=0,1 isTrigger=true
    Close
      +BoxCollider size=1.8,2 offset=0,1 isTrigger=true
    Platform1 layer=11
      +BoxCollider size=0.9,0.9 offset=0,0.9 isTrigger=true
      Surface layer=10 pos=0,0.58
        +BoxCollider size=0.7,0.06 offset=0,-0.03
