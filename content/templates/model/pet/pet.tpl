!bundle prefabs/model/pet
!sprite items/pet/pet pivot=0.5,0
!sprite items/pet/pet_fat pivot=0.5,0
!sprite items/pet/pet_mess pivot=0.5,0
!sprite items/pet/pet_eye* pivot=0.5,0.5
!sprite items/pet/pet_mouth* pivot=0.5,0.5
pet layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@pet
    # The grown and the messy body; each one's box is the pet's shape in that look.
    Fat active=false
      +SpriteRenderer sprite=@pet_fat
      +BoxCollider size=auto isTrigger=true
    Mess active=false
      +SpriteRenderer sprite=@pet_mess
      +BoxCollider size=auto isTrigger=true
    # The eye with its other looks, and the mouth that opens for food.
    Eye pos=0,0.64,-0.00002
      +SpriteRenderer sprite=@pet_eye
      Close active=false
        +SpriteRenderer sprite=@pet_eye_close
      Happy active=false
        +SpriteRenderer sprite=@pet_eye_happy
      Ill active=false
        +SpriteRenderer sprite=@pet_eye_ill
    Mouth pos=0,0.4,-0.00002
      +SpriteRenderer sprite=@pet_mouth
      +BoxCollider size=0.3,0.2 isTrigger=true
      Open active=false
        +SpriteRenderer sprite=@pet_mouth_open
    # A hat goes on here.
    Head pos=0,0.86
      +BoxCollider size=0.5,0.2 isTrigger=true
