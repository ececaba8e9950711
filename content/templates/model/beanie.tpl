!bundle prefabs/model/beanie
!sprite items/beanie pivot=0.5,0
beanie layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@beanie
