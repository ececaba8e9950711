!bundle prefabs/model/slidingwardrobe
!sprite items/doors/wardrobe_body pivot=0.5,0
!sprite items/doors/wardrobe_columns pivot=0.5,0
!sprite items/doors/wardrobe_panel_* pivot=0.5,0
!atlas columnframes wardrobe_columns
slidingwardrobe layer=9
  Model layer=9
    # One box per side, each taking its side's shape open and closed.
    +BoxCollider size=1.5,2.5 offset=-0.75,1.25
    +BoxCollider size=1.5,2.5 offset=0.75,1.25 isTrigger=true
    +SpriteRenderer sprite=@wardrobe_body
    # The side columns the panels slide behind; a single frame, so that they stay shown while open.
    Front pos=0,0,-0.0001
      +SpriteRenderer sprite=@wardrobe_columns
      +FrameAnimation assets=@columnframes!atlas
      # Outer panels, each carrying its inner panel, just behind the columns.
      LeftDoor pos=-1.125,0.09,0.000002
        +SpriteRenderer sprite=@wardrobe_panel_outer
        Door pos=0.75,0,0.000001
          +SpriteRenderer sprite=@wardrobe_panel_inner
      RightDoor pos=1.125,0.09,0.000002
        +SpriteRenderer sprite=@wardrobe_panel_outer_r
        Door pos=-0.75,0,0.000001
          +SpriteRenderer sprite=@wardrobe_panel_inner_r
    OpenLeft
      +BoxCollider size=0.8,2.5 offset=-1.85,1.25 isTrigger=true
    OpenRight
      +BoxCollider size=0.8,2.5 offset=1.85,1.25 isTrigger=true
    CloseLeft
      +BoxCollider size=1.5,2.5 offset=-0.75,1.25 isTrigger=true
    CloseRight
      +BoxCollider size=1.5,2.5 offset=0.75,1.25 isTrigger=true
    Platform1 layer=11
      +BoxCollider size=2.8,0.9 offset=0,1.45 isTrigger=true
      Surface layer=10 pos=0,1.0
        +BoxCollider size=2.8,0.06 offset=0,-0.03
    Platform2 layer=11
      +BoxCollider size=2.8,0.9 offset=0,0.5 isTrigger=true
      Surface layer=10 pos=0,0.06
        +BoxCollider size=2.8,0.06 offset=0,-0.03
