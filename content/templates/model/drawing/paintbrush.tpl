!bundle prefabs/model/paintbrush
!sprite items/drawing/paintbrush pivot=0.5,0
paintbrush layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@paintbrush
