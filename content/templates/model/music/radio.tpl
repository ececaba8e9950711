!bundle prefabs/model/radio
!sprite items/music/radio pivot=0.5,0
radio layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@radio
    DragEfc pos=0,1.1,-0.0004
