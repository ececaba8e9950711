!bundle prefabs/model/curtain
!sprite items/curtain pivot=0.5,1
curtain layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@curtain
