!bundle prefabs/model/cupboard
!sprite items/cupboard pivot=0.5,0
!sprite items/cupboard_door pivot=0.5,0
cupboard layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@cupboard
    # The doors: shown while closed, hidden while open.
    Front pos=0,0.05
      +SpriteRenderer sprite=@cupboard_door
    # The cupboard's shape open and closed.
    Open
      +BoxCollider size=1.6,1.8 offset=0,0.9 isTrigger=true
    Close
      +BoxCollider size=1.5,1.7 offset=0,0.9 isTrigger=true
    Platform1 layer=11
      +BoxCollider size=1.2,0.5 offset=0,1.2 isTrigger=true
      Surface layer=10 pos=0,0.94
        +BoxCollider size=1.28,0.06 offset=0,-0.03
    Platform2 layer=11
      +BoxCollider size=1.2,0.5 offset=0,0.4 isTrigger=true
      Surface layer=10 pos=0,0.16
        +BoxCollider size=1.28,0.06 offset=0,-0.03
