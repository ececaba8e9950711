!bundle prefabs/model/cashregister
!sprite items/cashregister_* pivot=0.5,0
!atlas frames cashregister_*
cashregister layer=9
  Model layer=9
    +BoxCollider size=1.2,1.1 offset=0,0.55
    +SpriteRenderer sprite=@cashregister_0
    +FrameAnimation assets=@frames!atlas interval=0.08
    # The shapes with the drawer in and out.
    State1
      +BoxCollider size=1.2,1.1 offset=0,0.55 isTrigger=true
    State2
      +BoxCollider size=1.5,1.1 offset=0.14,0.55 isTrigger=true
