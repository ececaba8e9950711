!bundle prefabs/model/bench
!sprite items/bench pivot=0.5,0
bench layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@bench
    # Where items are put down: the area a dropped item must touch, and the surface it lands on.
    Platform layer=11
      +BoxCollider size=2.2,0.5 offset=0,0.75 isTrigger=true
      Surface layer=10 pos=0,0.5
        +BoxCollider size=2.2,0.06 offset=0,-0.03
    SitPoint pos=0,0.5
