!bundle prefabs/model/suitcase
!sprite items/furniture/suitcase_close pivot=0.5,0
!sprite items/furniture/suitcase_open pivot=0.5,0
!sprite items/furniture/suitcase_front pivot=0.5,0
suitcase layer=9
  Model layer=9
    +BoxCollider size=1.2,0.86 offset=0,0.43
    Close
      +SpriteRenderer sprite=@suitcase_close
    Open active=false
      +SpriteRenderer sprite=@suitcase_open
    # The case's front wall, in front of what is packed.
    Front active=false pos=0,0,-0.0001
      +SpriteRenderer sprite=@suitcase_front
    # The open shape, kept here while the suitcase is closed.
    Coll active=false
      +BoxCollider size=1.2,1.2 offset=0,0.6 isTrigger=true
    # What is packed sits under Point, hidden with it while the suitcase is closed.
    Platform layer=11 active=false
      +BoxCollider size=1,0.5 offset=0,0.35 isTrigger=true
      Surface layer=10 pos=0,0.12
        +BoxCollider size=1,0.06 offset=0,-0.03
      Point pos=0,0.12
