!bundle prefabs/model/heartflower
!sprite items/generic/heartflower pivot=0.5,0
heartflower layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@heartflower
    CreatePoint pos=0,1.1
