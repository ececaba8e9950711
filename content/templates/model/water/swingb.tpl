!bundle prefabs/model/swingb
!sprite items/water/swingb_frame pivot=0.5,0
!sprite items/water/swingb_seat pivot=0.5,1
swingb layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@swingb_frame
    # The seat hangs from the top bar and sways about it.
    Swing pos=0,2.1
      +SpriteRenderer sprite=@swingb_seat
