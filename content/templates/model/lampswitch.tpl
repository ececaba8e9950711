!bundle prefabs/model/lampswitch
!sprite items/switch_off pivot=0.5,0
!sprite items/switch_on pivot=0.5,0
lampswitch layer=9
  Model layer=9
    +BoxCollider size=0.5,0.7 offset=0,0.35
    # The two looks; each collider is the switch's shape in that state.
    Open
      +SpriteRenderer sprite=@switch_on
      +BoxCollider size=0.5,0.7 offset=0,0.35 isTrigger=true
    Close
      +SpriteRenderer sprite=@switch_off
      +BoxCollider size=0.5,0.7 offset=0,0.35 isTrigger=true
