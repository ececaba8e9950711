!bundle prefabs/model/growsprout
!sprite items/garden/sprout pivot=0.5,0
growsprout layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@sprout
