!bundle prefabs/model/counter
!sprite items/counter pivot=0.5,0
counter layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@counter
    # Where items are put down: the area a dropped item must touch, and the surface it lands on.
    Platform layer=11
      +BoxCollider size=2.6,0.5 offset=0,1.39 isTrigger=true
      Surface layer=10 pos=0,1.14
        +BoxCollider size=2.6,0.06 offset=0,-0.03
