!bundle prefabs/model/growseed
!sprite items/garden/seed pivot=0.5,0
growseed layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@seed
