!bundle prefabs/model/toothtray
!sprite items/dentist/tool_tray pivot=0.5,0
toothtray layer=9
  Model layer=9
    +BoxCollider size=1.9,0.3 offset=0,1.3
    +SpriteRenderer sprite=@tool_tray
