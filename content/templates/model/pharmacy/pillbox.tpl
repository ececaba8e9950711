!bundle prefabs/model/pillbox
!sprite items/pharmacy/pill_box pivot=0.5,0
pillbox layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@pill_box
