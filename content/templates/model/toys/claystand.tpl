!bundle prefabs/model/claystand
!sprite items/toys/clay_stand pivot=0.5,0
claystand layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@clay_stand
    Platform1 layer=11
      +BoxCollider size=0.9,0.5 offset=0,0.5 isTrigger=true
      Surface layer=10 pos=0,0.2
        +BoxCollider size=0.9,0.06 offset=0,-0.03
