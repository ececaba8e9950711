!bundle prefabs/model/hairdye
!sprite items/hair/hairdye pivot=0.5,0
hairdye layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@hairdye
