!bundle prefabs/model/breathingmask
!sprite items/emergency/breathing_mask pivot=0.5,0
breathingmask layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@breathing_mask
    RopePoint pos=0,0.05
      +Rigidbody bodyType=Kinematic
