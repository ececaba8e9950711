!bundle prefabs/model/stockphoto
!sprite items/camera/photo_1 pivot=0.5,0
!sprite items/camera/photo_2 pivot=0.5,0
!sprite items/camera/photo_3 pivot=0.5,0
!sprite items/camera/photo_4 pivot=0.5,0
!sprite items/camera/photo_tiny_frame pivot=0.5,0
!atlas photos photo_*
# A stock photo: the model shows one of photo_1 to photo_4 in a white frame.
stockphoto layer=9
  Model layer=9 pos=0,0.17
    +BoxCollider size=auto
    +SpriteRenderer sprite=@photo_1
    +SpriteAssets data=@photos!atlas
    Frame pos=0,-0.17,0.00001
      +SpriteRenderer sprite=@photo_tiny_frame
