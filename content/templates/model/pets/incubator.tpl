!bundle prefabs/model/incubator
!sprite items/pets/incubator pivot=0.5,0
!sprite items/pets/incubator_light pivot=0.5,0.5
# An incubator: an egg laid in its window counts down on the display, then hatches.
incubator layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@incubator
    +SpriteAssets data=@assets/sprite/kit:digits!atlas
    Back pos=0,0.77,0.0001
      Light active=false
        +SpriteRenderer sprite=@incubator_light
    Platform layer=11
      +BoxCollider size=1.0,0.5 offset=0,0.75 isTrigger=true
      Point pos=0,0.5
      Surface layer=10 pos=0,0.5
        +BoxCollider size=1.0,0.06 offset=0,-0.03
    Hour pos=-0.2,0.24,-0.0002
      0 pos=-0.07,0 scale=0.4,0.4
        +SpriteRenderer sprite=@assets/sprite/kit:0 color=0.6,1,0.6,1
      1 pos=0.07,0 scale=0.4,0.4
        +SpriteRenderer sprite=@assets/sprite/kit:0 color=0.6,1,0.6,1
    Minute pos=0.2,0.24,-0.0002
      0 pos=-0.07,0 scale=0.4,0.4
        +SpriteRenderer sprite=@assets/sprite/kit:0 color=0.6,1,0.6,1
      1 pos=0.07,0 scale=0.4,0.4
        +SpriteRenderer sprite=@assets/sprite/kit:0 color=0.6,1,0.6,1
