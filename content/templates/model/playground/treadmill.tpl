!bundle prefabs/model/treadmill
!sprite items/playground/treadmill pivot=0.5,0
!sprite items/playground/treadmill_belt_* pivot=0.5,0.5
!atlas belt treadmill_belt_*
# A treadmill: the belt runs under a rider, the display shows the speed.
treadmill layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@treadmill
    +SpriteAssets data=@assets/sprite/kit:digits!atlas
    Anim pos=-0.1,0.42,-0.0001
      +SpriteRenderer sprite=@treadmill_belt_0
      +FrameAnimation assets=@belt!atlas interval=0.1 isLoop=true
    Platform layer=11
      +BoxCollider size=2.0,0.5 offset=-0.1,0.75 isTrigger=true
      Surface layer=10 pos=-0.1,0.5
        +BoxCollider size=2.0,0.06 offset=0,-0.03
    Num pos=0.9,1.34,-0.0002 scale=0.6,0.6
      0 pos=-0.32,0
        +SpriteRenderer sprite=@assets/sprite/kit:0 color=0.2,0.25,0.3,1
      1 pos=0,0
        +SpriteRenderer sprite=@assets/sprite/kit:0 color=0.2,0.25,0.3,1
      2 pos=0.32,0
        +SpriteRenderer sprite=@assets/sprite/kit:0 color=0.2,0.25,0.3,1
