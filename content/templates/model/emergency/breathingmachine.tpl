!bundle prefabs/model/breathingmachine
!sprite items/emergency/breathing_machine pivot=0.5,0
breathingmachine layer=9
  Model layer=9
    +BoxCollider size=1.0,1.5 offset=0,0.85
    +SpriteRenderer sprite=@breathing_machine
    # The mask hangs in the holster on the machine's side.
    Platform
      Point pos=0.48,1.15
