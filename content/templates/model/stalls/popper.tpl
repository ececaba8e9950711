!bundle prefabs/model/popper
!sprite items/stalls/popper pivot=0.5,0
# A popcorn machine full of popcorn.
popper layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@popper
