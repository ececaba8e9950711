!bundle prefabs/model/bubblewand
!sprite items/generic/bubblewand pivot=0.5,0
bubblewand layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@bubblewand
