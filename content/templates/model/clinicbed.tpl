!bundle prefabs/model/clinicbed
!sprite items/clinic_bed pivot=0.5,0
clinicbed layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@clinic_bed
    # Where items are put down: the area a dropped item must touch, and the surface it lands on.
    Platform layer=11
      +BoxCollider size=2.4,0.5 offset=0,1.05 isTrigger=true
      Surface layer=10 pos=0,0.8
        +BoxCollider size=2.4,0.06 offset=0,-0.03
    SitPoint pos=0.2,0.8
    LiePoint pos=0.3,0.8
