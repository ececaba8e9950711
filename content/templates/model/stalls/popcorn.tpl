!bundle prefabs/model/popcorn
!sprite items/stalls/popcorn pivot=0.5,0
popcorn layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@popcorn
