!bundle prefabs/model/hook
!sprite items/hook pivot=0.5,0
hook layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@hook
    # The hair dryer hangs here.
    Platform
      Point pos=0.1,0.08
