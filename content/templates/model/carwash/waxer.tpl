!bundle prefabs/model/waxer
!sprite items/carwash/waxer pivot=0.5,0
# The waxing machine shakes its model while it is held.
waxer layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@waxer
