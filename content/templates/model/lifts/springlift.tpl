!bundle prefabs/model/springlift
!sprite items/lifts/liftbase pivot=0.5,0
!sprite items/lifts/spring pivot=0.5,0
!sprite items/lifts/plate pivot=0.5,0
# The lift and the place on it rise together; the springs stretch beneath.
springlift layer=9
  Model layer=9
    +BoxCollider size=1.3,0.8 offset=0,0.4
    +SpriteRenderer sprite=@liftbase
    Spring1 pos=-0.4,0.18
      +SpriteRenderer sprite=@spring
    Spring2 pos=0.4,0.18
      +SpriteRenderer sprite=@spring
    Lift
      Plate pos=0,0.56
        +SpriteRenderer sprite=@plate
    Platform layer=11
      +BoxCollider size=1.3,0.5 offset=0,0.9 isTrigger=true
      Surface layer=10 pos=0,0.76
        +BoxCollider size=1.3,0.06 offset=0,-0.03
