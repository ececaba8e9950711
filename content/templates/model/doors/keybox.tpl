!bundle prefabs/model/keybox
!sprite items/doors/keybox pivot=0.5,0
keybox layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@keybox
