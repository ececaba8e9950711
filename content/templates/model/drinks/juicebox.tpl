!bundle prefabs/model/juicebox
!sprite items/drinks/juicebox pivot=0.5,0
juicebox layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@juicebox
