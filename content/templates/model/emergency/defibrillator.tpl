!bundle prefabs/model/defibrillator
!sprite items/emergency/defib_machine pivot=0.5,0
defibrillator layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@defib_machine
    # The paddles rest on top.
    Platform
      Point pos=0,0.9
