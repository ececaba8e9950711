!bundle prefabs/model/drawer
!sprite items/furniture/drawer pivot=0.5,0
!sprite items/furniture/drawer_front_* pivot=0.5,0
!atlas slide drawer_front_*
drawer layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@drawer
    # The drawer sliding out towards the room.
    Front pos=0,0,-0.0001
      +SpriteRenderer sprite=@drawer_front_0
      +FrameAnimation assets=@slide!atlas interval=0.1
    Open
      +BoxCollider size=1.8,1.3 offset=0,0.65 isTrigger=true
    Close
      +BoxCollider size=1.8,1.3 offset=0,0.65 isTrigger=true
    # The inside of the open drawer.
    Platform layer=11
      +BoxCollider size=1.3,0.5 offset=0,0.8 isTrigger=true
      Surface layer=10 pos=0,0.62
        +BoxCollider size=1.3,0.06 offset=0,-0.03
