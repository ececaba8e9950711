!bundle prefabs/model/treat
!sprite items/pet/treat pivot=0.5,0
treat layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@treat
