!bundle prefabs/model/sunbed
!sprite items/sunbed pivot=0.5,0
sunbed layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@sunbed
    # A character dropped on it lies down on its left side, head towards the back rest.
    Platform layer=11
      +BoxCollider size=2.4,0.5 offset=0,0.7 isTrigger=true
      Surface layer=10 pos=0,0.56
        +BoxCollider size=2.4,0.06 offset=0,-0.03
    LiePoint pos=0.1,0.56
