!bundle prefabs/model/stars
!sprite items/sky/star_big
!sprite items/sky/star_small
stars layer=9
  # The two star templates the night sky copies; never shown themselves.
  Model layer=9
    Star1 active=false
      +SpriteRenderer sprite=@star_big
    Star2 active=false
      +SpriteRenderer sprite=@star_small
