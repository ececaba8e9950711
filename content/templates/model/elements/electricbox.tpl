!bundle prefabs/model/electricbox
!sprite items/elements/electricbox pivot=0.5,0
electricbox layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@electricbox
