!bundle prefabs/model/surfboard
!sprite items/water/surfboard pivot=0.5,0
surfboard layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@surfboard
    # A rider stands on the board.
    Platform1 layer=11
      +BoxCollider size=1.8,0.5 offset=0,0.5 isTrigger=true
      Surface layer=10 pos=0,0.28
        +BoxCollider size=1.8,0.06 offset=0,-0.03
