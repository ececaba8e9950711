!bundle prefabs/model/armlift
!sprite items/lifts/post pivot=0.5,0
!sprite items/lifts/arm pivot=0.5,0.1
!sprite items/lifts/plate pivot=0.5,0
# The arm leans right from its post; the platform and its front hang from the arm's tip, which is where
# the arm stands when built (-60 degrees).
armlift layer=9
  Model layer=9
    +BoxCollider size=1.6,0.8 offset=0.5,0.4
    +SpriteRenderer sprite=@post
    Pole pos=0,0.2,0.001 rot=-60
      Sprite
        +SpriteRenderer sprite=@arm
        Point pos=0,0.9
    FrontMask pos=0.78,0.55,-0.001
      +SpriteRenderer sprite=@plate
    Platform layer=11 pos=0.78,0.55
      +BoxCollider size=1.3,0.5 offset=0,0.35 isTrigger=true
      Surface layer=10 pos=0,0.18
        +BoxCollider size=1.3,0.06 offset=0,-0.03
