!bundle prefabs/model/dentistchair
!sprite items/dentist/dentist_chair pivot=0.5,0
dentistchair layer=9
  Model layer=9
    +BoxCollider size=2.2,1.2 offset=0,1.2
    +SpriteRenderer sprite=@dentist_chair
    # A character dropped on the seat sits there, leaning back.
    Platform layer=11
      +BoxCollider size=1.4,0.6 offset=0.05,1.3 isTrigger=true
      Surface layer=10 pos=0.05,1.0
        +BoxCollider size=1.4,0.06 offset=0,-0.03
    SitPoint pos=0.05,1.0
