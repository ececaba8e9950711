!bundle prefabs/model/twodoorcabinet
!sprite items/doors/cabinet2_body pivot=0.5,0
!sprite items/doors/cabinet2_doors pivot=0.5,0
twodoorcabinet layer=9
  Model layer=9
    # One box per door, each taking its door's shape open and closed.
    +BoxCollider size=0.9,2 offset=-0.45,1
    +BoxCollider size=0.9,2 offset=0.45,1 isTrigger=true
    +SpriteRenderer sprite=@cabinet2_body
    # The doors: shown while closed, hidden while open.
    Front pos=0,0.1,-0.0001
      +SpriteRenderer sprite=@cabinet2_doors
    OpenLeft
      +BoxCollider size=0.2,2 offset=-0.8,1 isTrigger=true
    OpenRight
      +BoxCollider size=0.2,2 offset=0.8,1 isTrigger=true
    CloseLeft
      +BoxCollider size=0.9,2 offset=-0.45,1 isTrigger=true
    CloseRight
      +BoxCollider size=0.9,2 offset=0.45,1 isTrigger=true
    Platform1 layer=11
      +BoxCollider size=1.4,0.7 offset=0,1.4 isTrigger=true
      Surface layer=10 pos=0,1.02
        +BoxCollider size=1.44,0.06 offset=0,-0.03
    Platform2 layer=11
      +BoxCollider size=1.4,0.7 offset=0,0.5 isTrigger=true
      Surface layer=10 pos=0,0.2
        +BoxCollider size=1.44,0.06 offset=0,-0.03
