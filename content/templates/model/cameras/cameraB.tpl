!bundle prefabs/model/camerab
!sprite items/camera/camera_body pivot=0.5,0
!sprite items/camera/camera_lens
# A place camera: a tap anywhere prints a photo of the place it stands in.
camerab layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@camera_body color=0.55,0.9,0.55,1
    Lens pos=-0.1,0.5,-0.0002
      +SpriteRenderer sprite=@camera_lens
    CreatePoint pos=0,0.9
