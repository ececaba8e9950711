!bundle prefabs/model/capsulemachine
!sprite items/toys/capsulemachine pivot=0.5,0
!sprite items/toys/capsulemachine_glass pivot=0.5,0
!sprite items/toys/capsulemachine_knob
!sprite items/toys/capsule_*
capsulemachine layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@capsulemachine
    # Capsules roll out beside the machine.
    CreatePoint pos=0.8,0.3
    EfcPoint pos=0,0.3
    # The glass in front of the capsules, the knob on the body below it.
    Front pos=0,0.9
      +SpriteRenderer sprite=@capsulemachine_glass
      Button pos=0,-0.3
        +SpriteRenderer sprite=@capsulemachine_knob
      Ball
        1 pos=-0.25,0.3
          +SpriteRenderer sprite=@capsule_a
        2 pos=0.05,0.25
          +SpriteRenderer sprite=@capsule_b
        3 pos=0.3,0.35
          +SpriteRenderer sprite=@capsule_c
        4 pos=-0.1,0.55
          +SpriteRenderer sprite=@capsule_d
        5 pos=0.18,0.62
          +SpriteRenderer sprite=@capsule_e
