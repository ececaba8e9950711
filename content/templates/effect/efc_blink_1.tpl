!bundle assets/effect/efc_blink_1
!sprite effects/blink_*
!atlas frames blink_*
efc_blink_1
  Sprite
    +SpriteRenderer sprite=@blink_1
    +FrameAnimation assets=@frames!atlas interval=0.1 isLoop=true isPlaying=true
