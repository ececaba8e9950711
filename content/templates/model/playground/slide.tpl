!bundle prefabs/model/slide
!sprite items/playground/slide pivot=0.02,0
# A slide whose foot is its origin: what is put on its top glides down to the foot.
slide layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@slide
    Platform layer=11
      +BoxCollider size=0.6,0.5 offset=2.65,1.9 isTrigger=true
      Surface layer=10 pos=2.65,1.66
        +BoxCollider size=0.6,0.06 offset=0,-0.03
