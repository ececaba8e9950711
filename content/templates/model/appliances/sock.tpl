!bundle prefabs/model/sock
!sprite items/appliances/sock pivot=0.5,0
sock layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@sock
