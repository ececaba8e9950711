!bundle prefabs/model/cuckooclock
# A cuckoo clock: the perch with the bird ("CuckooClock", its bird "Sprite") waits behind the house and
# slides out to the right when the clock is tapped.
!sprite items/home/cuckoo_house pivot=0.5,0
!sprite items/home/cuckoo_door pivot=0.5,0
!sprite items/home/cuckoo_bird pivot=0.5,0
cuckooclock layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@cuckoo_house
    CuckooClock pos=0.2,0.75,0.0001
      +SpriteRenderer sprite=@cuckoo_door
      Sprite pos=0,0.2
        +SpriteRenderer sprite=@cuckoo_bird
