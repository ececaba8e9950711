!bundle prefabs/model/photo
!sprite items/camera/photo_frame pivot=0.5,0
!sprite items/camera/photo_blank
# A picture: a frame whose "Sprite" shows the photo printed into it.
photo layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@photo_frame
    Sprite pos=0,1.05,-0.00001
      +SpriteRenderer sprite=@photo_blank
