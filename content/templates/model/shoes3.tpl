!bundle prefabs/model/shoes3
!sprite clothes/shoes_3 pivot=0.5,0
shoes3 layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@shoes_3
