!bundle prefabs/model/bush
!sprite items/garden/bush pivot=0.5,0
!sprite items/garden/bush_front pivot=0.5,0
bush layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@bush
    # The leaves in front of what hides in the bush; open, they rest to the right.
    Front pos=0,0
      +SpriteRenderer sprite=@bush_front
    EndPoint pos=1.6,0
    Platform1 layer=11
      +BoxCollider size=1.6,0.6 offset=0,0.4 isTrigger=true
      Surface layer=10 pos=0,0.1
        +BoxCollider size=1.6,0.06 offset=0,-0.03
