!bundle prefabs/model/cheststand
!sprite items/toys/chest_stand pivot=0.5,0
cheststand layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@chest_stand
    Platform1 layer=11
      +BoxCollider size=1.4,0.5 offset=0,0.8 isTrigger=true
      Surface layer=10 pos=0,0.6
        +BoxCollider size=1.4,0.06 offset=0,-0.03
