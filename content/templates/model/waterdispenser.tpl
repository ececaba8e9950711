!bundle prefabs/model/waterdispenser
!sprite items/waterdispenser pivot=0.5,0
!sprite items/water_stream pivot=0.5,1
waterdispenser layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@waterdispenser
    # A cup that stands here is filled.
    WaterOutlet pos=0,0.55
      +BoxCollider size=0.5,0.5 isTrigger=true
    # The stream, running while a cup is under the outlet.
    Water active=false pos=0,0.84,-0.0001
      +SpriteRenderer sprite=@water_stream
