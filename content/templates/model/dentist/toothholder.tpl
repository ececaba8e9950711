!bundle prefabs/model/toothholder
!sprite items/dentist/tool_holder pivot=0.5,0
toothholder layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@tool_holder
    # The tool stands in the cup.
    Platform
      Point pos=0,0.2
