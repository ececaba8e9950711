!bundle prefabs/model/rackboard
!sprite items/water/rackboard
!sprite items/water/rackboard_up
rackboard layer=9
  Model layer=9
    +BoxCollider size=1.8,0.28 offset=0,0.14
    # Lying for riding, standing up in its rack; each look is centred on its own place.
    NormalState pos=0,0.14
      +BoxCollider size=1.8,0.28
      +SpriteRenderer sprite=@rackboard
    PlaceState active=false pos=0,0.9
      +BoxCollider size=0.28,1.8
      +SpriteRenderer sprite=@rackboard_up
    Platform1 layer=11
      +BoxCollider size=1.6,0.5 offset=0,0.5 isTrigger=true
      Surface layer=10 pos=0,0.26
        +BoxCollider size=1.6,0.06 offset=0,-0.03
