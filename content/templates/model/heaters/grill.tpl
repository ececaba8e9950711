!bundle prefabs/model/grill
!sprite items/heaters/grill pivot=0.5,0
grill layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@grill
    Platform layer=11
      +BoxCollider size=1.3,0.6 offset=0,0.7 isTrigger=true
      Surface layer=10 pos=0,0.4
        +BoxCollider size=1.3,0.06 offset=0,-0.03
    # Smoke rises from here while anything lies on the grill.
    Efc1 pos=-0.35,0.45
    Efc2 pos=0.35,0.45
