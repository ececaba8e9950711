!bundle prefabs/model/rollerblind
# A roller blind over its own little window: the finger drags the cloth ("Model") between "MinY" (down,
# covering the glass) and "MaxY" (up, rolled away behind the pelmet "Mask").
!sprite items/home/blind_window pivot=0.5,0
!sprite items/home/blind_cloth pivot=0.5,0
!sprite items/home/blind_pelmet pivot=0.5,0
rollerblind layer=9
  Window pos=0,0,0.0002
    +SpriteRenderer sprite=@blind_window
  Model layer=9 pos=0,0.1
    +BoxCollider size=auto
    +SpriteRenderer sprite=@blind_cloth
  MinY pos=0,0.1
  MaxY pos=0,1.6
  Mask pos=0,1.55
    +SpriteRenderer sprite=@blind_pelmet
