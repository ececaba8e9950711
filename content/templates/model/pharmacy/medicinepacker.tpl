!bundle prefabs/model/medicinepacker
!sprite items/pharmacy/medicine_packer pivot=0.5,0
medicinepacker layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@medicine_packer
    # The tray pills are laid on.
    Platform layer=11
      +BoxCollider size=1.4,0.4 offset=0,0.8 isTrigger=true
      Surface layer=10 pos=0,0.62
        +BoxCollider size=1.4,0.06 offset=0,-0.03
