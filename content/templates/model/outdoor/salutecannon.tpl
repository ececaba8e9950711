!bundle prefabs/model/salutecannon
!sprite items/outdoor/salute_* pivot=0.5,0
!atlas shot salute_*
salutecannon layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@salute_0
    +FrameAnimation assets=@shot!atlas interval=0.1 isLoop=false isPlaying=false
    # The firework bursts high above; the smoke at the muzzle.
    Efc pos=0.6,4.5
    EfcPoint pos=0.6,0.9
