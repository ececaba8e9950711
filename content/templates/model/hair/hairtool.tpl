!bundle prefabs/model/hairtool
!sprite items/hair/hairtool pivot=0.5,0
hairtool layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@hairtool
