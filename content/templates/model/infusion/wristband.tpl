!bundle prefabs/model/wristband
!sprite items/infusion/wristband
wristband layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@wristband
