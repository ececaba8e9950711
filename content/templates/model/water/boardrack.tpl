!bundle prefabs/model/boardrack
!sprite items/water/boardrack pivot=0.5,0
boardrack layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@boardrack
    Platform1 layer=11
      +BoxCollider size=0.9,0.6 offset=0,0.7 isTrigger=true
      Surface layer=10 pos=0,0.3
        +BoxCollider size=0.9,0.06 offset=0,-0.03
