!bundle prefabs/model/sun
!sprite items/sky/sun
!sprite items/sky/moon
sun layer=9
  # The disc turns about its centre: the sun on top by day, the moon (drawn upside down) by night.
  Model layer=9
    +BoxCollider size=1.5,1.5
    Sun
      +SpriteRenderer sprite=@sun
    Moon active=false rot=180
      +SpriteRenderer sprite=@moon
