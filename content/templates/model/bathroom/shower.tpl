!bundle prefabs/model/shower
!sprite items/bathroom/shower pivot=0.5,0
!sprite items/bathroom/shower_switch
shower layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@shower
    # The handle turns a quarter round as the water goes on or off.
    Switch pos=-0.42,0.8,-0.00001
      +SpriteRenderer sprite=@shower_switch
    # The spray comes down out of the head.
    Efc pos=0.26,0.22 rot=-90
