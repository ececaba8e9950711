!bundle prefabs/model/birdbath
!sprite items/generic/birdbath pivot=0.5,0
birdbath layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@birdbath
    # One thing rests in the bowl, put in from above.
    Platform layer=11
      +BoxCollider size=0.8,0.4 offset=0,1.1 isTrigger=true
      Surface layer=10 pos=0,0.9
        +BoxCollider size=0.8,0.06 offset=0,-0.03
      Point pos=0,0.9
