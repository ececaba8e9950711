!bundle prefabs/ui/startscene
# The objects of the start scene that the game finds by name, for a game binary that builds its start
# scene from a template: the UI canvas with its camera and layer, the event system and the main camera.
# The canvas scales a 2048 x 1536 reference to the screen height; every view is laid out for it.
startscene
  Canvas layer=5
    +Canvas referenceResolution=2048,1536 matchWidthOrHeight=1
    +GraphicRaycaster
    UICamera layer=5
    UILayer layer=5 rect=fill
  EventSystem
  "Main Camera" pos=0,0,-10
