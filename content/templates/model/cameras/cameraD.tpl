!bundle prefabs/model/camerad
!sprite items/camera/camera_body pivot=0.5,0
# A roaming camera: carry it anywhere, its screen follows what is round it; its shutter prints a photo.
camerad layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@camera_body color=1,0.6,0.6,1
    Camera pos=0,2.2
      +Camera orthographicSize=1.2 nearClip=0.01 farClip=30 depth=-1 backgroundColor=0.78,0.88,1,1
    Plane layer=16 pos=-0.1,0.42,-0.0002 scale=0.8,0.76
      +SpriteRenderer sprite=@assets/sprite/kit:screen_dark
    BtnTakePhoto pos=0.45,0.22,-0.0002 scale=0.5,0.5
      +BoxCollider size=0.4,0.4
      +SpriteRenderer sprite=@assets/sprite/kit:btn_up color=1,0.35,0.35,1
    CreatePoint pos=0.9,0.3
