!bundle prefabs/model/carspray_teal
!sprite items/carwash/spraycan pivot=0.5,0
!sprite items/carwash/spraycap pivot=0.5,0
# A can of car paint (teal); it sprays to the left, where it paints a car's colour zone.
carspray_teal layer=9
  Model layer=9
    +BoxCollider size=0.5,1.1 offset=0,0.55
    +SpriteRenderer sprite=@spraycan color=0.15,0.75,0.8,1
    Cap pos=0,0.78
      +SpriteRenderer sprite=@spraycap
    DragEfc pos=-0.25,0.92,-0.0004 scale=-1,1
