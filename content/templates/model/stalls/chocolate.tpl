!bundle prefabs/model/chocolate
!sprite items/stalls/chocolate pivot=0.5,0
# A chocolate bar in its wrapper, to eat.
chocolate layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@chocolate
