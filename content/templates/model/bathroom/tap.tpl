!bundle prefabs/model/tap
!sprite items/bathroom/tap pivot=0.5,0
!sprite items/bathroom/tap_handle
!sprite items/water_stream pivot=0.5,1
tap layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@tap
    # A cup held here fills while the tap is open.
    WaterOutlet pos=0.18,0.62
      +BoxCollider size=0.5,0.5 isTrigger=true
    # The stream, running while the tap is open.
    Water active=false pos=0.18,0.92,-0.0001
      +SpriteRenderer sprite=@water_stream
    # The handle on top turns as the tap opens.
    Faucet pos=-0.3,1.14,-0.00001
      +SpriteRenderer sprite=@tap_handle
    # The splash of running water goes down into the basin.
    DragEfc pos=0.18,0.6 rot=-90
