!bundle prefabs/model/camera
!sprite items/camera/camera_body pivot=0.5,0
!sprite items/camera/camera_lens
# A simple camera: a tap on its lens prints a stock photo.
camera layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@camera_body color=1,0.85,0.4,1
    Camera pos=-0.1,0.5,-0.0002
      +BoxCollider size=0.5,0.5
      +SpriteRenderer sprite=@camera_lens
