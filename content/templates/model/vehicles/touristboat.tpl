!bundle prefabs/model/touristboat
!sprite items/vehicles/tourist_boat pivot=0.5,0
touristboat layer=9
  # The model bobs up and down under the boat's own object.
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@tourist_boat shader=Sprites/Lit
