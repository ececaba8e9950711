!bundle prefabs/model/squirtgunpost
!sprite items/outdoor/squirtgun_post pivot=0.5,0
squirtgunpost layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@squirtgun_post
    # The gun hangs here between turns.
    Platform
      Point pos=0,1.1
