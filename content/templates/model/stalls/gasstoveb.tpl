!bundle prefabs/model/gasstoveb
!sprite items/stalls/gasstoveb pivot=0.5,0
!sprite items/stalls/gasstoveb_light pivot=0.5,0
# A camping stove: a tap lights its flame, which flickers while it burns.
gasstoveb layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@gasstoveb
    Light active=false pos=0,0.44,0.00002
      +SpriteRenderer sprite=@gasstoveb_light
    # A pan or kettle can stand on the grate.
    Platform layer=11
      +BoxCollider size=0.8,0.5 offset=0,0.7 isTrigger=true
      Surface layer=10 pos=0,0.5
        +BoxCollider size=0.8,0.06 offset=0,-0.03
