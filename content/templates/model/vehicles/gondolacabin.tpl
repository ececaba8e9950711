!bundle prefabs/model/gondolacabin
!sprite items/vehicles/cablecar_panel
!sprite items/vehicles/cablecar_btn pivot=0.5,0.25
gondolacabin layer=9
  Model layer=9
    +BoxCollider size=1.2,1.4 offset=0,0.3
    +SpriteRenderer sprite=@cablecar_panel shader=Sprites/Lit
    # The start button, leaning at its rest angle; it wiggles to invite a tap.
    Btn pos=0,0.1,-0.00001 rot=-45
      +SpriteRenderer sprite=@cablecar_btn shader=Sprites/Lit
