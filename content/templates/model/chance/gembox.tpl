!bundle prefabs/model/gembox
!sprite items/chance/gembox pivot=0.5,0
# A gem box: a tap sparkles and now and then a gem drops beside it.
gembox layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@gembox
    CreatePoint pos=0.75,0.2
