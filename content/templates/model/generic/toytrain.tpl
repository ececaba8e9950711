!bundle prefabs/model/toytrain
!sprite items/generic/toytrain pivot=0.5,0
!sprite items/generic/traintrack pivot=0,0
toytrain layer=9
  # The track stays; the train slides along it.
  Track pos=-0.55,0,0.001
    +SpriteRenderer sprite=@traintrack
  Model layer=9 pos=0,0.1
    +BoxCollider size=auto
    +SpriteRenderer sprite=@toytrain
    EndPoint pos=2,0
