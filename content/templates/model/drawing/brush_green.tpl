!bundle prefabs/model/brush_green
!sprite items/drawing/brush pivot=0.5,0
!sprite items/drawing/brushtip pivot=0.5,0
brush_green layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@brush
    Tip pos=0,0.64,-0.01
      +SpriteRenderer sprite=@brushtip color=0.26,0.63,0.28,1
