!bundle prefabs/model/flowersign
!sprite items/generic/flowersign_* pivot=0.5,0
!atlas flowers flowersign_*
flowersign layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@flowersign_red
    +SpriteAssets data=@flowers!atlas
