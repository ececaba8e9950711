!bundle prefabs/model/seesaw
!sprite items/playground/seesaw pivot=0.5,0
!sprite items/playground/seesaw_pole pivot=0.5,0.5
# A seesaw: the pole turns on the stand; the chairs hang at its ends.
seesaw layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@seesaw
    Pole pos=0,0.76,-0.0002
      +SpriteRenderer sprite=@seesaw_pole
      LeftPoint pos=-1.9,0.12
      RightPoint pos=1.9,0.12
