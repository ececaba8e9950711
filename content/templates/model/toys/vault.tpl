!bundle prefabs/model/vault
!sprite items/toys/vault pivot=0.5,0
vault layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@vault
    Platform1 layer=11
      +BoxCollider size=1.4,0.6 offset=0,0.5 isTrigger=true
      Surface layer=10 pos=0,0.2
        +BoxCollider size=1.4,0.06 offset=0,-0.03
