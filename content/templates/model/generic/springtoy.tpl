!bundle prefabs/model/springtoy
!sprite items/generic/springtoy_* pivot=0.5,0
!atlas frames springtoy_*
springtoy layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@springtoy_0
    +FrameAnimation assets=@frames!atlas interval=0.12
    Efc pos=0,1.1
