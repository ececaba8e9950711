!bundle prefabs/model/mound
!sprite items/garden/mound pivot=0.5,0
mound layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@mound
    # A plant goes in from above and stands in the earth.
    Platform1 layer=11
      +BoxCollider size=1.2,0.6 offset=0,0.6 isTrigger=true
      Surface layer=10 pos=0,0.3
        +BoxCollider size=1.0,0.06 offset=0,-0.03
