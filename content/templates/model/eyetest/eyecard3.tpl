!bundle prefabs/model/eyecard3
!sprite items/eyetest/eye_card_3 pivot=0.5,0
eyecard3 layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@eye_card_3
