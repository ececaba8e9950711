!bundle prefabs/model/capsuletoy
!sprite items/toys/capsuletoy pivot=0.5,0
capsuletoy layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@capsuletoy
