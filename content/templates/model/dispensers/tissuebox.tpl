!bundle prefabs/model/tissuebox
!sprite items/dispensers/tissuebox pivot=0.5,0
tissuebox layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@tissuebox
    CreatePoint pos=0,0.5
