!bundle prefabs/model/toothdrill
!sprite items/dentist/tool_drill pivot=0.5,0
toothdrill layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@tool_drill
    # Where the cord is tied: a body the cord's last hinge holds on to.
    RopePoint pos=0,0.05
      +Rigidbody bodyType=Kinematic
