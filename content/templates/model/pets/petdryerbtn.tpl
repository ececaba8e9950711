!bundle prefabs/model/petdryerbtn
!sprite items/pets/petdryerbtn pivot=0.5,0
# The pet dryer's button: each tap lights the next of its three lights, then none.
petdryerbtn layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@petdryerbtn
    BtnLight1 active=false pos=-0.14,0.92,-0.00001 scale=0.3,0.3
      +SpriteRenderer sprite=@assets/sprite/kit:light_on color=1,1,0.2,1
    BtnLight2 active=false pos=0,0.92,-0.00001 scale=0.3,0.3
      +SpriteRenderer sprite=@assets/sprite/kit:light_on color=1,0.2,0.6,1
    BtnLight3 active=false pos=0.14,0.92,-0.00001 scale=0.3,0.3
      +SpriteRenderer sprite=@assets/sprite/kit:light_on color=1,0.4,1,1
