!bundle prefabs/model/stethoscope
!sprite items/exam/stethoscope pivot=0.5,0
stethoscope layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@stethoscope
