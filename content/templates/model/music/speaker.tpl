!bundle prefabs/model/speaker
!sprite items/music/speaker pivot=0.5,0
speaker layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@speaker
    # Where the notes rise while it plays.
    DragEfc pos=0,1.4,-0.0004
