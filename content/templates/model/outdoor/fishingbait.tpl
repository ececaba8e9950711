!bundle prefabs/model/fishingbait
!sprite items/outdoor/bait pivot=0.5,0
fishingbait layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@bait
    # The catch hangs on the hook.
    Platform
      Point pos=0,-0.05
