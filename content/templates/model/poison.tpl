!bundle prefabs/model/poison
!sprite items/poison pivot=0.5,0
poison layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@poison
