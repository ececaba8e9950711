!bundle prefabs/model/vibrator
!sprite items/scanners/vibrator_base pivot=0.5,0
!sprite items/scanners/vibrator_top pivot=0.5,0
vibrator layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@vibrator_base
    # The platform jitters with what lies on it.
    Platform layer=11 pos=0,0.42
      +BoxCollider size=2.3,1.4 offset=0,0.8 isTrigger=true
      +SpriteRenderer sprite=@vibrator_top
      Surface layer=10 pos=0,0.3
        +BoxCollider size=2.3,0.06 offset=0,-0.03
