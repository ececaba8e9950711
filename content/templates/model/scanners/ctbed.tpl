!bundle prefabs/model/ctbed
!sprite items/scanners/ct_bed pivot=0.5,0
!sprite items/scanners/ct_base pivot=0.5,0
!sprite items/scanners/ct_ring pivot=0.5,0
ctbed layer=9
  # The stand stays; the slab ("Model") slides 1.8 to the left into the ring, which stands in front of it.
  Base pos=0,0,0.002
    +SpriteRenderer sprite=@ct_base
  Ring pos=-2.3,0,-0.01
    +SpriteRenderer sprite=@ct_ring
  Model layer=9 pos=0,1.08
    +BoxCollider size=auto
    +SpriteRenderer sprite=@ct_bed
    Platform layer=11
      +BoxCollider size=2.3,1.4 offset=0,0.9 isTrigger=true
      Surface layer=10 pos=0,0.4
        +BoxCollider size=2.3,0.06 offset=0,-0.03
    LiePoint pos=0.2,0.4
