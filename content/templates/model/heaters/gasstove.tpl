!bundle prefabs/model/gasstove
!sprite items/heaters/gasstove pivot=0.5,0
!sprite items/heaters/gasstove_knob
!sprite items/heaters/gasstove_fire pivot=0.5,0
gasstove layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@gasstove
    # The burner's flame, lit by a tap.
    Fire active=false pos=-0.15,0.24,-0.00002
      +SpriteRenderer sprite=@gasstove_fire
    # The knob turns as the burner lights or goes out.
    Button pos=0.52,0.26,-0.00001
      +SpriteRenderer sprite=@gasstove_knob
    # A pan or kettle can stand on the burner.
    Platform layer=11
      +BoxCollider size=0.8,0.5 offset=-0.15,0.55 isTrigger=true
      Surface layer=10 pos=-0.15,0.3
        +BoxCollider size=0.8,0.06 offset=0,-0.03
