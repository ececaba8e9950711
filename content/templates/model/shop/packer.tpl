!bundle prefabs/model/packer
!sprite items/shop/packer pivot=0.5,0
packer layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@packer
    # The belt items are put on, and the spot under the hood where they are wrapped.
    Platform layer=11
      +BoxCollider size=2.2,0.5 offset=0,1.1 isTrigger=true
      Surface layer=10 pos=0,0.88
        +BoxCollider size=2.2,0.06 offset=0,-0.03
    PackPoint pos=0,0.9
