!bundle prefabs/model/sprinkler
!sprite items/garden/sprinkler pivot=0.5,0
sprinkler layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@sprinkler
    DragEfc pos=0.3,0.2
