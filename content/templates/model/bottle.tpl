!bundle prefabs/model/bottle
!sprite items/bottle pivot=0.5,0
bottle layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@bottle
    # The pouring, shown while the bottle is carried.
    DragEfc active=false pos=0,0.96
