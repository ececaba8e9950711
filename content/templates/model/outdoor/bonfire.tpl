!bundle prefabs/model/bonfire
!sprite items/outdoor/bonfire pivot=0.5,0
bonfire layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@bonfire
    Efc pos=0,0.3
