!bundle prefabs/model/estatecarbody
!sprite items/vehicles/estatecar_shell pivot=0.5,0
!sprite items/vehicles/estatecar_cabin pivot=0.5,0
estatecarbody layer=9
  Model layer=9
    # The roof only: the cabin's signs and the riders inside stay within reach.
    +BoxCollider size=3.2,0.3 offset=0.3,2.55
    Shell pos=0,0.35
      +SpriteRenderer sprite=@estatecar_shell shader=Sprites/Lit
    Door pos=0,0.35,-0.00001
      +SpriteRenderer sprite=@estatecar_cabin shader=Sprites/Lit
