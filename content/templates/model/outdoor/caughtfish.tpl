!bundle prefabs/model/caughtfish
!sprite items/outdoor/fish pivot=0.5,0
caughtfish layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@fish
