!bundle prefabs/model/giftbox
!sprite items/giftbox pivot=0.5,0
giftbox layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@giftbox
    # What the box holds appears on its lid.
    CreatePoint pos=0,0.78
    Platform1 layer=11
      +BoxCollider size=0.9,0.5 offset=0,0.95 isTrigger=true
      Surface layer=10 pos=0,0.78
        +BoxCollider size=0.9,0.06 offset=0,-0.03
