!bundle prefabs/model/pedalbin
!sprite items/doors/pedalbin_body pivot=0.5,0
!sprite items/doors/pedalbin_lid_close pivot=0.5,0
!sprite items/doors/pedalbin_lid_open pivot=0.5,0
pedalbin layer=9
  Model layer=9
    +BoxCollider size=0.7,0.9 offset=0,0.45
    +SpriteRenderer sprite=@pedalbin_body
    # The lid: shut on the rim, or tipped up at the back.
    Close pos=0,0.63,-0.00001
      +SpriteRenderer sprite=@pedalbin_lid_close
    Open active=false pos=-0.3,0.62,0.00001
      +SpriteRenderer sprite=@pedalbin_lid_open
    DestroyPoint pos=0,0.7
