!bundle prefabs/model/chairbox
!sprite items/outdoor/chairbox pivot=0.5,0
chairbox layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@chairbox
    Platform1 layer=11
      +BoxCollider size=1.1,0.6 offset=0,0.9 isTrigger=true
      Surface layer=10 pos=0,0.7
        +BoxCollider size=1.1,0.06 offset=0,-0.03
