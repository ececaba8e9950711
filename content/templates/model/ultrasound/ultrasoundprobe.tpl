!bundle prefabs/model/ultrasoundprobe
!sprite items/ultrasound/us_probe pivot=0.5,0
ultrasoundprobe layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@us_probe
    # Where the cord is tied: a body the cord's last hinge holds on to.
    RopePoint pos=0,0.05
      +Rigidbody bodyType=Kinematic
