!bundle prefabs/model/eyecard1
!sprite items/eyetest/eye_card_1 pivot=0.5,0
eyecard1 layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@eye_card_1
