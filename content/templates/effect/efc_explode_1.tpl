!bundle assets/effect/efc_explode_1
!sprite effects/explode_*
!atlas frames explode_*
efc_explode_1
  Sprite
    +SpriteRenderer sprite=@explode_1
    +FrameAnimation assets=@frames!atlas interval=0.1 isLoop=true isPlaying=true
