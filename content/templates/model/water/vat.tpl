!bundle prefabs/model/vat
!sprite items/water/vat pivot=0.5,0
vat layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@vat
    Platform1 layer=11
      +BoxCollider size=1.4,0.8 offset=0,0.7 isTrigger=true
      Surface layer=10 pos=0,0.2
        +BoxCollider size=1.3,0.06 offset=0,-0.03
