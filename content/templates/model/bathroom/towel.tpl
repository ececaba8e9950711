!bundle prefabs/model/towel
!sprite items/bathroom/towel_flat pivot=0.5,0
!sprite items/bathroom/towel_hang pivot=0.5,1
!sprite items/bathroom/towel_fold pivot=0.5,1
!sprite items/bathroom/towel_back pivot=0.5,1
towel layer=9
  Model layer=9
    +BoxCollider size=1,0.34 offset=0,0.17
    # Lying flat; something small may lie on it.
    State1
      +SpriteRenderer sprite=@towel_flat
      +BoxCollider size=1,0.34 offset=0,0.17 isTrigger=true
    # Hanging down long from a rail, its back half behind the rail.
    State2 active=false pos=0,0.1
      +SpriteRenderer sprite=@towel_hang
      +BoxCollider size=0.8,1.1 offset=0,-0.55 isTrigger=true
      Back pos=0.04,0.06
        +SpriteRenderer sprite=@towel_back
    # Folded over a rail.
    State3 active=false pos=0,0.1
      +SpriteRenderer sprite=@towel_fold
      +BoxCollider size=0.6,0.8 offset=0,-0.4 isTrigger=true
      Back pos=0.04,0.06
        +SpriteRenderer sprite=@towel_back
    Platform layer=11
      +BoxCollider size=0.9,0.4 offset=0,0.5 isTrigger=true
      Surface layer=10 pos=0,0.3
        +BoxCollider size=0.9,0.06 offset=0,-0.03
