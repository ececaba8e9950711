!bundle prefabs/model/brush_blue
!sprite items/drawing/brush pivot=0.5,0
!sprite items/drawing/brushtip pivot=0.5,0
brush_blue layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@brush
    Tip pos=0,0.64,-0.01
      +SpriteRenderer sprite=@brushtip color=0.12,0.53,0.9,1
