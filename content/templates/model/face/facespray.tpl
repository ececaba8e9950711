!bundle prefabs/model/facespray
!sprite items/face/facespray pivot=0.5,0
facespray layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@facespray
    # The spray goes to the left, where it reaches a face.
    DragEfc pos=-0.25,0.95,-0.0004 scale=-1,1
