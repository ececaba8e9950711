!bundle prefabs/model/telescopeb
!sprite items/outdoor/telescopeb pivot=0.5,0
!sprite items/outdoor/telescopeb_pole pivot=0.5,0
telescopeb layer=9
  Model layer=9 pos=0,0.4
    +BoxCollider size=0.7,0.7 offset=0,0.35
    +SpriteRenderer sprite=@telescopeb
    # The stand stays on the ground while the viewer rises.
    Pole pos=0,-0.4,0.0001
      +SpriteRenderer sprite=@telescopeb_pole
