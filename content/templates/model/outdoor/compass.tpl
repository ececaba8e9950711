!bundle prefabs/model/compass
!sprite items/outdoor/compass pivot=0.5,0
!sprite items/outdoor/compass_needle
compass layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@compass
    Pole pos=0,0.4,-0.0001
      +SpriteRenderer sprite=@compass_needle
