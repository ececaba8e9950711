!bundle prefabs/model/facespray
!sprite items/face/facespray pivot=0.5,0
facespray layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@facespray
