!bundle prefabs/model/eyecard2
!sprite items/eyetest/eye_card_2 pivot=0.5,0
eyecard2 layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@eye_card_2
