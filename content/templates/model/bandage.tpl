!bundle prefabs/model/bandage
!sprite items/bandage pivot=0.5,0
bandage layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@bandage
