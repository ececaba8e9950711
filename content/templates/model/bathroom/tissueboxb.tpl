!bundle prefabs/model/tissueboxb
!sprite items/bathroom/tissueboxb pivot=0.5,0
!sprite items/bathroom/tissueboxb_tissue pivot=0.5,0
tissueboxb layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@tissueboxb
    # The next tissue, showing while the box has one to give.
    Tissue pos=0,0.46,-0.00001
      +SpriteRenderer sprite=@tissueboxb_tissue
    CreatePoint pos=0,0.7
