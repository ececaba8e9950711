!bundle prefabs/model/oven
!sprite items/heaters/oven pivot=0.5,0
!sprite items/heaters/oven_door pivot=0.5,0
oven layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@oven
    # The door: shown while closed, hidden while open.
    Front pos=0,0.12
      +SpriteRenderer sprite=@oven_door
    Open
      +BoxCollider size=1.5,1.3 offset=0,0.65 isTrigger=true
    Close
      +BoxCollider size=1.5,1.3 offset=0,0.65 isTrigger=true
    Platform layer=11
      +BoxCollider size=1.1,0.5 offset=0,0.6 isTrigger=true
      Surface layer=10 pos=0,0.38
        +BoxCollider size=1.1,0.06 offset=0,-0.03
    Efc pos=0,1.3
