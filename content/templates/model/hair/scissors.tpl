!bundle prefabs/model/scissors
# Two blades turning about the rivet, which is where the scissors' origin is.
!sprite items/hair/scissor_left pivot=0.2,0.4
!sprite items/hair/scissor_right pivot=0.2,0.6
scissors layer=9
  Model layer=9
    +BoxCollider size=1.0,0.4 offset=0.3,0.2
    Left pos=0,0.2
      +SpriteRenderer sprite=@scissor_left
    Right pos=0,0.2
      +SpriteRenderer sprite=@scissor_right
