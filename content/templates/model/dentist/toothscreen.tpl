!bundle prefabs/model/toothscreen
!sprite items/dentist/screen_frame pivot=0.5,0
!sprite items/dentist/tooth
!sprite items/dentist/tooth_cavity
!sprite items/dentist/tooth_shiny
!sprite items/dentist/hole
!sprite items/dentist/tile
!sprite items/dentist/stain
toothscreen layer=9
  Model layer=9
    +BoxCollider size=2,1.6 offset=0,0.8
    Frame pos=0,0,0.0001
      +SpriteRenderer sprite=@screen_frame
    # The three treatment games; each is shown while a tool of its kind works in a mouth.
    Displayer pos=0,0.87
      Game1 active=false scale=0.9,0.9
        Tooth
          +SpriteRenderer sprite=@tooth
        Hole1 pos=-0.24,0.24,-0.00001
          +SpriteRenderer sprite=@hole
        Hole2 pos=0.24,0.24,-0.00001
          +SpriteRenderer sprite=@hole
        Hole3 pos=-0.12,0.02,-0.00001
          +SpriteRenderer sprite=@hole
        Hole4 pos=0.12,0.02,-0.00001
          +SpriteRenderer sprite=@hole
      Game2 active=false scale=0.9,0.9
        Sprite
          +SpriteRenderer sprite=@tooth_cavity
        Tile1 pos=-0.11,0.2,-0.00001
          +SpriteRenderer sprite=@tile
        Tile2 pos=0.11,0.2,-0.00001
          +SpriteRenderer sprite=@tile
        Tile3 pos=-0.11,0.06,-0.00001
          +SpriteRenderer sprite=@tile
        Tile4 pos=0.11,0.06,-0.00001
          +SpriteRenderer sprite=@tile
        CompleteSprite active=false pos=0,0,-0.00002
          +SpriteRenderer sprite=@tooth_shiny
      Game3 active=false scale=0.9,0.9
        Tooth
          +SpriteRenderer sprite=@tooth
        Mask1 pos=-0.22,0.22,-0.00001
          +SpriteRenderer sprite=@stain
        Mask2 pos=0.2,0.14,-0.00001
          +SpriteRenderer sprite=@stain
        Mask3 pos=-0.02,-0.08,-0.00001
          +SpriteRenderer sprite=@stain
        CompleteSprite active=false pos=0,0,-0.00002
          +SpriteRenderer sprite=@tooth_shiny
