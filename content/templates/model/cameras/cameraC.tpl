!bundle prefabs/model/camerac
!sprite items/camera/camera_body pivot=0.5,0
# A sliding camera: it slides along x with the finger; its screen shows what its lens sees.
camerac layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@camera_body color=0.6,0.8,1,1
    Camera pos=0,2.5
      +Camera orthographicSize=1 nearClip=0.01 farClip=30 depth=-1 backgroundColor=0.78,0.88,1,1
    Plane layer=16 pos=-0.1,0.42,-0.0002 scale=0.8,0.76
      +SpriteRenderer sprite=@assets/sprite/kit:screen_dark
    CreatePoint pos=0.9,2
