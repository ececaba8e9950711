!bundle prefabs/model/razor
!sprite items/hair/razor pivot=0.5,0
razor layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@razor
