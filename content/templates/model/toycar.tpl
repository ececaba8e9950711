!bundle prefabs/model/toycar
!sprite items/toycar pivot=0.5,0
!sprite items/wheel
toycar layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@toycar
    LeftTyre pos=-0.38,0.1,-0.0001
      +SpriteRenderer sprite=@wheel
    RightTyre pos=0.4,0.1,-0.0001
      +SpriteRenderer sprite=@wheel
