!bundle prefabs/model/table
!sprite items/table pivot=0.5,0
table layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@table
    # Where items are put down: the area a dropped item must touch, and the surface it lands on.
    Platform layer=11
      +BoxCollider size=2.2,0.5 offset=0,1.45 isTrigger=true
      Surface layer=10 pos=0,1.2
        +BoxCollider size=2.2,0.06 offset=0,-0.03
