!bundle prefabs/model/basket
!sprite items/basket pivot=0.5,0
basket layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@basket
    Platform1 layer=11
      +BoxCollider size=1.1,0.5 offset=0,0.6 isTrigger=true
      Surface layer=10 pos=0,0.5
        +BoxCollider size=1.1,0.06 offset=0,-0.03
