!bundle assets/effect/efc_water_fall
!sprite effects/fall_*
!atlas frames fall_*
efc_water_fall
  Sprite
    +SpriteRenderer sprite=@fall_1
    +FrameAnimation assets=@frames!atlas interval=0.1 isLoop=true isPlaying=true
