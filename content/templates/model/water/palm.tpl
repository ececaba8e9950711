!bundle prefabs/model/palm
!sprite items/water/palm_small pivot=0.5,0
!sprite items/water/palm_big pivot=0.5,0
palm layer=9
  Model layer=9
    +BoxCollider size=0.6,0.6 offset=0,0.3
    State1
      +BoxCollider size=0.6,0.6 offset=0,0.3
      +SpriteRenderer sprite=@palm_small
    State2 active=false
      +BoxCollider size=1.6,2.2 offset=0,1.1
      +SpriteRenderer sprite=@palm_big
    # Grown, its leaves hold a coconut or a bird.
    Platform active=false layer=11
      +BoxCollider size=1.2,0.4 offset=0,1.9 isTrigger=true
      Surface layer=10 pos=0,1.8
        +BoxCollider size=1.0,0.06 offset=0,-0.03
