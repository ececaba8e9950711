!bundle prefabs/model/curtainrope
!sprite items/home/curtainrope pivot=0.5,1
curtainrope layer=9
  Model layer=9
    +BoxCollider size=0.4,1.6 offset=0,-0.8
    Rope
      +SpriteRenderer sprite=@curtainrope
