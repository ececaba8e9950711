!bundle prefabs/model/sign
!sprite items/signpost pivot=0.5,0
!sprite items/signarrow
sign layer=9
  # The post stays; the arrow on top is the model that turns.
  Post pos=0,0,0.0001
    +SpriteRenderer sprite=@signpost
  Model layer=9 pos=0,1.9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@signarrow
