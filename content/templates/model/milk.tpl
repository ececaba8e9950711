!bundle prefabs/model/milk
!sprite items/milk pivot=0.5,0
milk layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@milk
