!bundle prefabs/model/lipstick
!sprite items/face/lipstick pivot=0.5,0
lipstick layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@lipstick
