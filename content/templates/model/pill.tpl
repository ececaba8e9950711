!bundle prefabs/model/pill
!sprite items/pill pivot=0.5,0
pill layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@pill
