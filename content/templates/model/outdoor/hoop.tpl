!bundle prefabs/model/hoop
!sprite items/outdoor/hoop pivot=0.5,0
!sprite items/outdoor/hoopnet_* pivot=0.5,1
!atlas net hoopnet_*
hoop layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@hoop
    # A ball goes in above the ring and leaves below the net.
    DropPoint pos=-0.15,2.3
    CheckPoint pos=-0.15,1.9
    Animation pos=-0.15,2.36,-0.0001
      +SpriteRenderer sprite=@hoopnet_0
      +FrameAnimation assets=@net!atlas interval=0.1 isLoop=false isPlaying=false
    Platform1 layer=11
      +BoxCollider size=0.6,0.5 offset=-0.15,2.5 isTrigger=true
      Surface layer=10 pos=-0.15,2.2
        +BoxCollider size=0.6,0.06 offset=0,-0.03
