!bundle prefabs/model/necklace
!sprite items/face/necklace pivot=0.5,0
necklace layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@necklace
