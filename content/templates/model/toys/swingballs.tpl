!bundle prefabs/model/swingballs
!sprite items/toys/swingframe pivot=0.5,0
!sprite items/toys/swingball_left pivot=0.5,1
!sprite items/toys/swingball_right pivot=0.5,1
swingballs layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@swingframe
    # Each ball hangs from the top bar and turns about it.
    BallLeft pos=-0.15,1.28 rot=-8
      +SpriteRenderer sprite=@swingball_left
    BallRight pos=0.15,1.28 rot=8
      +SpriteRenderer sprite=@swingball_right
