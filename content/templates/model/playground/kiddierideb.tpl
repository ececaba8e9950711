!bundle prefabs/model/kiddierideb
!sprite items/playground/kiddieride_base pivot=0.5,0
!sprite items/playground/kiddieride_spring pivot=0.5,0
!sprite items/playground/kiddierideb_car pivot=0.5,0
# A spring car for one rider: the car and its rider circle on the spring.
kiddierideb layer=9
  Model layer=9
    +BoxCollider size=1.5,1.4 offset=0,0.7
    +SpriteRenderer sprite=@kiddieride_base
    Spring pos=0,0.12
      +SpriteRenderer sprite=@kiddieride_spring
    BackMask pos=0,0.6,0.0001
      +SpriteRenderer sprite=@kiddierideb_car
    Platform layer=11 pos=0,0
      +BoxCollider size=0.8,0.5 offset=-0.1,1.35 isTrigger=true
      Surface layer=10 pos=-0.1,1.1
        +BoxCollider size=0.8,0.06 offset=0,-0.03
    SitPoint pos=-0.1,1.1
