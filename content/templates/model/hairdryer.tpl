!bundle prefabs/model/hairdryer
!sprite items/hairdryer pivot=0.5,0
hairdryer layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@hairdryer
    # Where the cord is tied: a body the cord's last hinge holds on to.
    RopePoint pos=-0.04,0.02
      +Rigidbody bodyType=Kinematic
