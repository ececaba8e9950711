!bundle prefabs/model/wateringcan
!sprite items/water/wateringcan pivot=0.5,0
!sprite items/water/wateringcan_stream pivot=0.5,1
wateringcan layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@wateringcan
    # The stream from the spout, shown while the can is carried.
    DragEfc active=false pos=-0.56,0.7
      +SpriteRenderer sprite=@wateringcan_stream
