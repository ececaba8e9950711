!bundle prefabs/model/sleepingbagrolled
!sprite items/furniture/sleepingbag_rolled pivot=0.5,0
sleepingbagrolled layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@sleepingbag_rolled
