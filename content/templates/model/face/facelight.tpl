!bundle prefabs/model/facelight
# The treatment lamp: its head on "Joint" tilts about the top of the pole.
!sprite items/face/facelight pivot=0.5,0
!sprite items/face/facelight_head pivot=0,0.55
facelight layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@facelight
    Joint pos=0,2.8
      +SpriteRenderer sprite=@facelight_head
