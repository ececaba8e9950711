!bundle prefabs/model/shelf
!sprite items/shelf pivot=0.5,0
shelf layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@shelf
    # Where items are put down: the area a dropped item must touch, and the surface it lands on.
    Platform1 layer=11
      +BoxCollider size=1.5,0.5 offset=0,1.87 isTrigger=true
      Surface layer=10 pos=0,1.62
        +BoxCollider size=1.5,0.06 offset=0,-0.03
    # Where items are put down: the area a dropped item must touch, and the surface it lands on.
    Platform2 layer=11
      +BoxCollider size=1.5,0.5 offset=0,1.13 isTrigger=true
      Surface layer=10 pos=0,0.88
        +BoxCollider size=1.5,0.06 offset=0,-0.03
    # Where items are put down: the area a dropped item must touch, and the surface it lands on.
    Platform3 layer=11
      +BoxCollider size=1.5,0.5 offset=0,0.41 isTrigger=true
      Surface layer=10 pos=0,0.16
        +BoxCollider size=1.5,0.06 offset=0,-0.03
