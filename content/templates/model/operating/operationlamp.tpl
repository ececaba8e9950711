!bundle prefabs/model/operationlamp
!sprite items/operating/lamp_frame_* pivot=0.5,1
!sprite items/operating/lamp_glow pivot=0.5,1
!atlas frames lamp_frame_*
operationlamp layer=9
  Model layer=9
    +BoxCollider size=1.0,1.9 offset=0,-0.95
    +SpriteRenderer sprite=@lamp_frame_0
    +FrameAnimation assets=@frames!atlas interval=0.1
    # The touch areas of the shade folded and swung open.
    Close
      +BoxCollider size=1.0,1.9 offset=0,-0.95 isTrigger=true
    Open
      +BoxCollider size=1.6,1.9 offset=0,-0.95 isTrigger=true
    # The cone of light below the open shade.
    Light active=false pos=0,-1.5,-0.0002
      +SpriteRenderer sprite=@lamp_glow
