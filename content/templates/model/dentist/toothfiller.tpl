!bundle prefabs/model/toothfiller
!sprite items/dentist/tool_filler pivot=0.5,0
toothfiller layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@tool_filler
    # Where the cord is tied: a body the cord's last hinge holds on to.
    RopePoint pos=0,0.05
      +Rigidbody bodyType=Kinematic
