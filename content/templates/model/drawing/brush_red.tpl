!bundle prefabs/model/brush_red
!sprite items/drawing/brush pivot=0.5,0
!sprite items/drawing/brushtip pivot=0.5,0
brush_red layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@brush
    Tip pos=0,0.64,-0.01
      +SpriteRenderer sprite=@brushtip color=0.9,0.22,0.27,1
