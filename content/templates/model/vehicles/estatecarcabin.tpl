!bundle prefabs/model/estatecarcabin
!sprite items/vehicles/estatecar_inside pivot=0.5,0
!sprite items/vehicles/estatecar_tyre
!sprite items/vehicles/place_sign
!sprite items/vehicles/place_sign_selected
estatecarcabin layer=9
  Model layer=9
    # The row of destination signs above the roof.
    +BoxCollider size=3.0,0.6 offset=0,3.05
    Inside pos=0,0.45
      +SpriteRenderer sprite=@estatecar_inside shader=Sprites/Lit
    LeftTyre pos=-1.45,0.45,-0.00001
      +SpriteRenderer sprite=@estatecar_tyre shader=Sprites/Lit
    RightTyre pos=1.45,0.45,-0.00001
      +SpriteRenderer sprite=@estatecar_tyre shader=Sprites/Lit
    Btns pos=0,3.05
      !include estatecar_signs.txt
    # The seat the riders sit on, behind the car's doors.
    Platform layer=11
      +BoxCollider size=3.4,0.6 offset=0,1.5 isTrigger=true
      Surface layer=10 pos=0,1.2
        +BoxCollider size=3.4,0.06 offset=0,-0.03
