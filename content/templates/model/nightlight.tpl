!bundle prefabs/model/nightlight
!sprite items/nightlight pivot=0.5,0
!sprite items/nightlight_glow
nightlight layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@nightlight
    # Shown while the light is on.
    Glow active=false pos=0,0.44,-0.0002
      +SpriteRenderer sprite=@nightlight_glow
