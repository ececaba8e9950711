!bundle prefabs/model/kitchencounter
!sprite items/food/kitchencounter pivot=0.5,0
kitchencounter layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@kitchencounter
    # Where things are put down: the area a dropped item must touch, and the worktop it lands on.
    Platform layer=11
      +BoxCollider size=2.6,0.5 offset=0,1.39 isTrigger=true
      Surface layer=10 pos=0,1.14
        +BoxCollider size=2.6,0.06 offset=0,-0.03
