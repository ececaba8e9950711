!bundle prefabs/model/hairdye
!sprite items/hair/hairdye pivot=0.5,0
hairdye layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@hairdye
    # The dye sprays to the left, where it reaches a head.
    DragEfc pos=-0.2,0.9,-0.0004 scale=-1,1
