!bundle prefabs/model/toilet
!sprite items/bathroom/toilet_open pivot=0.5,0
!sprite items/bathroom/toilet_close pivot=0.5,0
toilet layer=9
  Model layer=9
    +BoxCollider size=1.1,1.3 offset=0,0.65
    # The lid up or down; each collider is the toilet's shape with that lid.
    Open active=false
      +SpriteRenderer sprite=@toilet_open
      +BoxCollider size=1.1,1.3 offset=0,0.65 isTrigger=true
    Close
      +SpriteRenderer sprite=@toilet_close
      +BoxCollider size=1.1,1.3 offset=0,0.65 isTrigger=true
    # Where swallowed things fly to: into the bowl.
    DestroyPoint pos=-0.05,0.6
