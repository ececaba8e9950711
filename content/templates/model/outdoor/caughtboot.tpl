!bundle prefabs/model/caughtboot
!sprite items/outdoor/boot pivot=0.5,0
caughtboot layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@boot
