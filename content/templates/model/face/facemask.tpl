!bundle prefabs/model/facemask
# A face mask: flat while it lies about, its worn look ("DragModel") while held or on a face.
!sprite items/face/facemask_flat pivot=0.5,0
!sprite items/face/facemask_worn
facemask layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@facemask_flat
    DragModel active=false
      +SpriteRenderer sprite=@facemask_worn
