!bundle prefabs/model/infusiondrip
!sprite items/infusion/drip pivot=0.5,1
infusiondrip layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@drip
    # Where the wristband hangs when it is not worn.
    Point pos=0,-0.6,-0.00001
