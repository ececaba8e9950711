!bundle prefabs/model/ropeswing
!sprite items/swingframe pivot=0.5,0
!sprite items/swingseat pivot=0.5,1
ropeswing layer=9
  Model layer=9
    +BoxCollider size=1.8,2.2 offset=0,1.1
    +SpriteRenderer sprite=@swingframe
    # The seat on its ropes, turning about the top bar.
    Swing pos=0,2.1,-0.0001
      +SpriteRenderer sprite=@swingseat
