!bundle prefabs/model/beachbag
!sprite items/beachbag pivot=0.5,0
!sprite items/beachbag_open pivot=0.5,0
beachbag layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@beachbag
    # The bag open, shown while it is carried.
    DragModel active=false pos=0,0.02
      +SpriteRenderer sprite=@beachbag_open
