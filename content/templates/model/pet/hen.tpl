!bundle prefabs/model/hen
!sprite items/pet/hen pivot=0.5,0
!sprite items/pet/pet_eye* pivot=0.5,0.5
!sprite items/pet/beak* pivot=0.5,0.5
hen layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@hen
    # The eye with its other looks, and the beak that opens for food.
    Eye pos=0,0.8,-0.00002 scale=0.7,0.7
      +SpriteRenderer sprite=@pet_eye
      Close active=false
        +SpriteRenderer sprite=@pet_eye_close
      Happy active=false
        +SpriteRenderer sprite=@pet_eye_happy
      Ill active=false
        +SpriteRenderer sprite=@pet_eye_ill
    Mouth pos=0,0.68,-0.00002
      +SpriteRenderer sprite=@beak
      +BoxCollider size=0.3,0.2 isTrigger=true
      Open active=false
        +SpriteRenderer sprite=@beak_open
    # A hat goes on here.
    Head pos=0,1.0
      +BoxCollider size=0.4,0.2 isTrigger=true
