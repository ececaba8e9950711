!bundle prefabs/model/scanner
!sprite items/scanners/scanner_head pivot=0.5,0
!sprite items/scanners/scanner_pole pivot=0.5,0
scanner layer=9
  # The finger moves the head up to 1 left of here and from 0.5 below to 1.7 above; the pole goes the
  # other way.
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@scanner_head
    Pole pos=0.3,0.7
      +SpriteRenderer sprite=@scanner_pole
