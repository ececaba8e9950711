!bundle prefabs/model/bbqgrill
!sprite items/stalls/grill pivot=0.5,0
# A grill: the plate heats what lies on it; each half smokes above its food.
bbqgrill layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@grill
    Platform layer=11
      +BoxCollider size=2.0,0.5 offset=0,1.2 isTrigger=true
      Surface layer=10 pos=0,1.0
        +BoxCollider size=2.0,0.06 offset=0,-0.03
    Efc1 pos=-0.1,1.1
    Efc2 pos=1.0,1.1
