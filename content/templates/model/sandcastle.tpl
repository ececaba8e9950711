!bundle prefabs/model/sandcastle
!sprite items/sandcastle pivot=0.5,0
sandcastle layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@sandcastle
