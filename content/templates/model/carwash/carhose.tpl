!bundle prefabs/model/carhose
!sprite items/carwash/nozzle
# The hose nozzle is the model: it moves within x -2.4 to 0.6 and y 7.5 to 9 of the item, so the item
# stands well below the floor and the nozzle hangs at the reel's height.
carhose layer=9
  Model layer=9 pos=-1,8.2
    +BoxCollider size=auto
    +SpriteRenderer sprite=@nozzle
    DragEfc pos=-0.38,0.1,-0.0004 scale=-1,1
