!bundle prefabs/model/seesawchairr
!sprite items/playground/seesawchair pivot=0.5,0
# A seesaw's chair: it weighs what sits on it.
seesawchairr layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@seesawchair
    # Where items are put down: the area a dropped item must touch, and the surface it lands on.
    Platform layer=11
      +BoxCollider size=0.8,0.5 offset=0,0.65 isTrigger=true
      Surface layer=10 pos=0,0.4
        +BoxCollider size=0.8,0.06 offset=0,-0.03
    SitPoint pos=0,0.4
