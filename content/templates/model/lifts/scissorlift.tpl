!bundle prefabs/model/scissorlift
!sprite items/lifts/liftbase pivot=0.5,0
!sprite items/lifts/pole pivot=0.5,0.5
!sprite items/lifts/plate pivot=0.5,0
# Two crossed pairs of poles under the platform: they lie flatter as it goes down.
scissorlift layer=9
  Model layer=9
    +BoxCollider size=1.3,0.8 offset=0,0.4
    +SpriteRenderer sprite=@liftbase
    Pole1 pos=-0.3,0.45 rot=-64
      +SpriteRenderer sprite=@pole
    Pole2 pos=-0.3,0.45,0.001 rot=64
      +SpriteRenderer sprite=@pole
    Pole3 pos=0.3,0.45 rot=-64
      +SpriteRenderer sprite=@pole
    Pole4 pos=0.3,0.45,0.001 rot=64
      +SpriteRenderer sprite=@pole
    FrontMask pos=0,0.66,-0.001
      +SpriteRenderer sprite=@plate
    Platform layer=11 pos=0,0.66
      +BoxCollider size=1.3,0.5 offset=0,0.35 isTrigger=true
      Surface layer=10 pos=0,0.18
        +BoxCollider size=1.3,0.06 offset=0,-0.03
