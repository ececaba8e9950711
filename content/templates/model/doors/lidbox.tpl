!bundle prefabs/model/lidbox
!sprite items/doors/lidbox_inside pivot=0.5,0
!sprite items/doors/lidbox_front pivot=0.5,0
!sprite items/doors/lidbox_lid_open pivot=0.5,0
!sprite items/doors/lidbox_lid_close pivot=0.5,0
lidbox layer=9
  Model layer=9
    +BoxCollider size=1.3,1.4 offset=0,0.7
    +SpriteRenderer sprite=@lidbox_inside
    Front
      +SpriteRenderer sprite=@lidbox_front
      # The two looks of the lid, each with the box's shape; the box is built open.
      Open
        +BoxCollider size=1.3,1.4 offset=0,0.7 isTrigger=true
        Lid pos=0,0.74
          +SpriteRenderer sprite=@lidbox_lid_open
      Close active=false
        +BoxCollider size=1.3,0.96 offset=0,0.48 isTrigger=true
        Lid pos=0,0.72
          +SpriteRenderer sprite=@lidbox_lid_close
    Platform1 layer=11
      +BoxCollider size=1.1,0.6 offset=0,0.5 isTrigger=true
      # High enough that a toy inside peeks over the front.
      Surface layer=10 pos=0,0.35
        +BoxCollider size=1.1,0.06 offset=0,-0.03
