!bundle prefabs/model/shoes1
!sprite clothes/shoes_1 pivot=0.5,0
shoes1 layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@shoes_1
