!bundle prefabs/model/incubatorb
!sprite items/pets/incubatorb pivot=0.5,0
!sprite items/pets/incubatorb_lid pivot=0.5,0
!sprite items/pets/incubatorb_screen pivot=0.5,0.5
!sprite items/pets/incubator_light pivot=0.5,0.5
# An incubator with a lid: an egg laid on it hatches while the lid is shut, the count on the display.
incubatorb layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@incubatorb
    +SpriteAssets data=@assets/sprite/kit:digits!atlas
    # The lid: shown while shut.
    Front pos=0,0.62
      +SpriteRenderer sprite=@incubatorb_lid
    # The warm light behind the egg, and the display seen through the base's window.
    Back pos=0,0.68
      Light active=false pos=0,0.35
        +SpriteRenderer sprite=@incubator_light
      Screen pos=0,-0.31
        +SpriteRenderer sprite=@incubatorb_screen
      Hour pos=-0.2,-0.31,-0.000005
        0 pos=-0.07,0 scale=0.4,0.4
          +SpriteRenderer sprite=@assets/sprite/kit:0 color=0.6,1,0.6,1
        1 pos=0.07,0 scale=0.4,0.4
          +SpriteRenderer sprite=@assets/sprite/kit:0 color=0.6,1,0.6,1
      Minute pos=0.2,-0.31,-0.000005
        0 pos=-0.07,0 scale=0.4,0.4
          +SpriteRenderer sprite=@assets/sprite/kit:0 color=0.6,1,0.6,1
        1 pos=0.07,0 scale=0.4,0.4
          +SpriteRenderer sprite=@assets/sprite/kit:0 color=0.6,1,0.6,1
    # The incubator's shape open (the base) and shut (the base and the lid).
    Open
      +BoxCollider size=1.6,0.7 offset=0,0.35 isTrigger=true
    Close
      +BoxCollider size=1.6,1.6 offset=0,0.8 isTrigger=true
    Platform layer=11
      +BoxCollider size=1.2,0.5 offset=0,0.95 isTrigger=true
      Point pos=0,0.7
      Surface layer=10 pos=0,0.7
        +BoxCollider size=1.2,0.06 offset=0,-0.03
