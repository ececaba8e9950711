!bundle prefabs/model/tv
!sprite items/appliances/tv pivot=0.5,0
!sprite items/appliances/tv_channel_*
!atlas channels tv_channel_*
tv layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@tv
    # The screen: one channel of its list at a time.
    Light pos=0,1.31,-0.0001
      +SpriteRenderer sprite=@tv_channel_0
      +SpriteAssets data=@channels!atlas
