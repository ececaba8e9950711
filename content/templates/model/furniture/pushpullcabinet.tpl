!bundle prefabs/model/pushpullcabinet
!sprite items/furniture/pushpullcabinet pivot=0.5,0
!sprite items/furniture/pushpullcabinet_door
pushpullcabinet layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@pushpullcabinet
    # Two sliding doors on two tracks, the right one in front.
    Front pos=0,0,-0.0001
      LeftDoor pos=-0.42,0.9
        +SpriteRenderer sprite=@pushpullcabinet_door
        +BoxCollider size=auto isTrigger=true
      RightDoor pos=0.42,0.9,-0.00001
        +SpriteRenderer sprite=@pushpullcabinet_door
        +BoxCollider size=auto isTrigger=true
    # The cabinet's shape with both doors in the left half, or both in the right.
    LeftColl
      +BoxCollider size=1,1.8 offset=-0.5,0.9 isTrigger=true
    RightColl
      +BoxCollider size=1,1.8 offset=0.5,0.9 isTrigger=true
    Platform1 layer=11
      +BoxCollider size=1.7,0.6 offset=0,0.5 isTrigger=true
      Surface layer=10 pos=0,0.2
        +BoxCollider size=1.7,0.06 offset=0,-0.03
    Platform2 layer=11
      +BoxCollider size=1.7,0.6 offset=0,1.25 isTrigger=true
      Surface layer=10 pos=0,0.92
        +BoxCollider size=1.7,0.06 offset=0,-0.03
