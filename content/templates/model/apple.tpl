!bundle prefabs/model/apple
!sprite items/apple pivot=0.5,0
apple layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@apple
