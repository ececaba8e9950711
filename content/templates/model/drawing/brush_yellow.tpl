!bundle prefabs/model/brush_yellow
!sprite items/drawing/brush pivot=0.5,0
!sprite items/drawing/brushtip pivot=0.5,0
brush_yellow layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@brush
    Tip pos=0,0.64,-0.01
      +SpriteRenderer sprite=@brushtip color=1,0.79,0.16,1
