!bundle prefabs/model/treasurekey
!sprite items/toys/key pivot=0.5,0
!sprite items/toys/key_light pivot=0.5,0
treasurekey layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@key
    Light active=false pos=0,0,-0.0001
      +SpriteRenderer sprite=@key_light
