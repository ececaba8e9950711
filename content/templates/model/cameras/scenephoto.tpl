!bundle prefabs/model/scenephoto
!sprite items/camera/scene_3_photo_1 pivot=0.5,0
!sprite items/camera/scene_4_photo_1 pivot=0.5,0
!sprite items/camera/scene_4_photo_2 pivot=0.5,0
!sprite items/camera/photo_tiny_frame pivot=0.5,0
!atlas photos scene_*
# A place photo: the row's scriptParams "place,number" pick the sprite scene_<place>_photo_<number>.
scenephoto layer=9
  Model layer=9 pos=0,0.17
    +BoxCollider size=auto
    +SpriteRenderer sprite=@scene_4_photo_1
    +SpriteAssets data=@photos!atlas
    Frame pos=0,-0.17,0.00001
      +SpriteRenderer sprite=@photo_tiny_frame
