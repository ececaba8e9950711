!bundle prefabs/model/hanger
!sprite items/hanger_rack pivot=0.5,0
hanger layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@hanger_rack
    # Where items are put down: the area a dropped item must touch, and the surface it lands on.
    Platform layer=11
      +BoxCollider size=0.6,0.5 offset=0,1.21 isTrigger=true
      Surface layer=10 pos=0,0.96
        +BoxCollider size=0.6,0.06 offset=0,-0.03
      Point pos=0,0.96
