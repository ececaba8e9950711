!bundle prefabs/model/shoes2
!sprite clothes/shoes_2 pivot=0.5,0
shoes2 layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@shoes_2
