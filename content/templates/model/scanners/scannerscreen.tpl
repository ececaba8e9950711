!bundle prefabs/model/scannerscreen
!sprite items/scanners/scanner_screen pivot=0.5,0
!sprite items/scanners/scanner_image
scannerscreen layer=9
  Model layer=9
    +BoxCollider size=1.8,2.3 offset=0,1.15
    # The frame stands behind the image, which the screen keeps just behind the model's own depth.
    Frame pos=0,0,0.0001
      +SpriteRenderer sprite=@scanner_screen
    # Dark until a patient lies on the vibrating platform; it follows the scanner head.
    Displayer pos=0,1.64
      +SpriteRenderer sprite=@scanner_image color=0,0,0,1
