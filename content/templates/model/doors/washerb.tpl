!bundle prefabs/model/washerb
!sprite items/doors/washerb_body pivot=0.5,0
!sprite items/doors/washerb_door_* pivot=0.5,0
!atlas doorframes washerb_door_*
washerb layer=9
  Model layer=9
    +BoxCollider size=1.3,1.5 offset=0,0.75
    +SpriteRenderer sprite=@washerb_body
    # The round door swinging open to the left: the machine's door animation.
    BackMask pos=0,0,-0.0006
      +SpriteRenderer sprite=@washerb_door_0
      +FrameAnimation assets=@doorframes!atlas interval=0.08
    Open
      +BoxCollider size=1.3,1.5 offset=0,0.75 isTrigger=true
    Close
      +BoxCollider size=1.3,1.5 offset=0,0.75 isTrigger=true
    # The drum.
    Platform1 layer=11
      +BoxCollider size=0.6,0.6 offset=0,0.62 isTrigger=true
      Surface layer=10 pos=0,0.35
        +BoxCollider size=0.6,0.06 offset=0,-0.03
    # Where the clean load sparkles.
    Efc pos=0,0.62
