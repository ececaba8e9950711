!bundle prefabs/model/fishingrod
!sprite items/outdoor/rod pivot=0.5,0
fishingrod layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@rod
    # The tip, where the line to the bait starts.
    Point pos=0.9,1.2
