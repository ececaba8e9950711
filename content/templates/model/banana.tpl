!bundle prefabs/model/banana
!sprite items/banana pivot=0.5,0
banana layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@banana
