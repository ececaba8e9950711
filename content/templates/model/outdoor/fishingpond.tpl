!bundle prefabs/model/fishingpond
!sprite items/outdoor/pond pivot=0.5,1
fishingpond layer=9
  # The pond lies in the sand in front of the shore, where the bait dips.
  Model layer=9
    +BoxCollider size=0.1,0.1 offset=0,-0.8
    +SpriteRenderer sprite=@pond
