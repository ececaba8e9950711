!bundle prefabs/model/vidicon
!sprite items/camera/vidicon pivot=0.5,0
# A video camera on its stand: films what is in front of it onto its own small screen and its display.
vidicon layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@vidicon
    Camera pos=0.4,2.6
      +Camera orthographicSize=1.5 nearClip=0.01 farClip=30 depth=-1 backgroundColor=0.78,0.88,1,1
    Plane layer=16 pos=-0.1,0.72,-0.0002 scale=0.5,0.37
      +SpriteRenderer sprite=@assets/sprite/kit:screen_dark
