!bundle prefabs/model/islanddoor
!sprite items/outdoor/islanddoor pivot=0.5,0
islanddoor layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@islanddoor
