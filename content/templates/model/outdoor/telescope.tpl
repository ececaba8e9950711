!bundle prefabs/model/telescope
!sprite items/outdoor/telescope pivot=0.5,0
!sprite items/outdoor/telescope_tube pivot=0.35,0.5
telescope layer=9
  Model layer=9
    +BoxCollider size=1.0,1.3 offset=0,0.65
    +SpriteRenderer sprite=@telescope
    # The tube nods about its mount.
    Pole pos=0,0.62
      +SpriteRenderer sprite=@telescope_tube
