!bundle prefabs/model/boarderaser
!sprite items/drawing/boarderaser pivot=0.5,0
boarderaser layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@boarderaser
