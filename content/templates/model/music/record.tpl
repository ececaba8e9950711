!bundle prefabs/model/record
!sprite items/music/record pivot=0.5,0
record layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@record
