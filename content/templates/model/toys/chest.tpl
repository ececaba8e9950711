!bundle prefabs/model/chest
!sprite items/toys/chest pivot=0.5,0
chest layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@chest
