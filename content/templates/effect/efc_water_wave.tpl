!bundle assets/effect/efc_water_wave
!sprite effects/wave_*
!atlas frames wave_*
efc_water_wave
  Sprite
    +SpriteRenderer sprite=@wave_1
    +FrameAnimation assets=@frames!atlas interval=0.1 isLoop=true isPlaying=true
