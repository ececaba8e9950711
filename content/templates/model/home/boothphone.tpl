!bundle prefabs/model/boothphone
# A telephone receiver to carry around.
!sprite items/home/boothphone pivot=0.5,0
boothphone layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@boothphone
