!bundle prefabs/model/catteaser
!sprite items/pets/catteaser pivot=0.5,0
!sprite items/pets/catteaser_ball pivot=0.5,0.95
# A cat teaser: the ball on its string swings while it is held.
catteaser layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@catteaser
    Ball pos=0,1.24,-0.0001 rot=-30
      +SpriteRenderer sprite=@catteaser_ball
