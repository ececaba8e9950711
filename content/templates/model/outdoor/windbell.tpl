!bundle prefabs/model/windbell
!sprite items/outdoor/windbell_* pivot=0.5,0
!atlas swing windbell_*
windbell layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@windbell_1
    +FrameAnimation assets=@swing!atlas interval=0.12 isLoop=false isPlaying=false
