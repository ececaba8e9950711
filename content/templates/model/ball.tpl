!bundle prefabs/model/ball
!sprite items/ball pivot=0.5,0
ball layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@ball
