!bundle prefabs/model/lampb
!sprite items/lamps/lampb pivot=0.5,0
!sprite items/lamps/lampb_glow_*
!atlas glow lampb_glow_*
lampb layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@lampb
    # The glow round the globe: still when just on, changing colour on the next tap.
    Light active=false pos=0,0.8,-0.0002
      +SpriteRenderer sprite=@lampb_glow_0
      +FrameAnimation assets=@glow!atlas interval=0.3
