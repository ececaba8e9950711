!bundle prefabs/model/treasurechest
!sprite items/doors/chest_body pivot=0.5,0
!sprite items/doors/chest_lid_* pivot=0.5,0
!atlas lidframes chest_lid_*
treasurechest layer=9
  Model layer=9
    +BoxCollider size=1.5,1.22 offset=0,0.61
    +SpriteRenderer sprite=@chest_body
    Front
      # The lid, swinging up as the chest opens.
      Door pos=0,0.62
        +SpriteRenderer sprite=@chest_lid_0
        +FrameAnimation assets=@lidframes!atlas interval=0.1
    # Inside the chest: it takes things only once open.
    Platform1 layer=11
      +BoxCollider size=1.3,0.6 offset=0,0.9 isTrigger=true enabled=false
      Surface layer=10 pos=0,0.6
        +BoxCollider size=1.3,0.06 offset=0,-0.03
