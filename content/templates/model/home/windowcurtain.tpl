!bundle prefabs/model/windowcurtain
!sprite items/home/curtain_* pivot=0.5,0
windowcurtain layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@curtain_stripes
    # The pattern that falls over the shown one; its children are the patterns in turn.
    Curtain pos=0,8.7
      +SpriteRenderer
      0 active=false
        +SpriteRenderer sprite=@curtain_stripes
      1 active=false
        +SpriteRenderer sprite=@curtain_dots
      2 active=false
        +SpriteRenderer sprite=@curtain_stars
