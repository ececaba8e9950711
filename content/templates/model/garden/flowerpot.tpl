!bundle prefabs/model/flowerpot
!sprite items/garden/flowerpot pivot=0.5,0
flowerpot layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@flowerpot
    # The soil just under the rim.
    Platform1 layer=11
      +BoxCollider size=0.7,0.5 offset=0,0.8 isTrigger=true
      Surface layer=10 pos=0,0.56
        +BoxCollider size=0.5,0.06 offset=0,-0.03
