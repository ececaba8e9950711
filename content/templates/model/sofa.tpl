!bundle prefabs/model/sofa
!sprite items/sofa pivot=0.5,0
sofa layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@sofa
    # Where items are put down: the area a dropped item must touch, and the surface it lands on.
    Platform layer=11
      +BoxCollider size=2.1,0.5 offset=0,0.89 isTrigger=true
      Surface layer=10 pos=0,0.64
        +BoxCollider size=2.1,0.06 offset=0,-0.03
    SitPoint pos=0,0.64
