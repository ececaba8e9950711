!bundle prefabs/model/smoothie
!sprite items/cup_smoothie pivot=0.5,0
smoothie layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@cup_smoothie
