!bundle prefabs/model/shoes4
!sprite clothes/shoes_4 pivot=0.5,0
shoes4 layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@shoes_4
