!bundle prefabs/model/salonchair
!sprite items/salon_chair pivot=0.5,0
salonchair layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@salon_chair
    # Where items are put down: the area a dropped item must touch, and the surface it lands on.
    Platform layer=11
      +BoxCollider size=0.9,0.5 offset=0,1.11 isTrigger=true
      Surface layer=10 pos=0,0.86
        +BoxCollider size=0.9,0.06 offset=0,-0.03
    SitPoint pos=0,0.86
