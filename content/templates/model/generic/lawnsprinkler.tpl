!bundle prefabs/model/lawnsprinkler
!sprite items/generic/sprinkler pivot=0.5,0
lawnsprinkler layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@sprinkler
    Efc pos=0,0.55
