!bundle prefabs/model/paintboard
!sprite items/drawing/paintboard pivot=0.5,0.5
!sprite items/drawing/easel pivot=0.5,0
# The picture is the model's own sprite (centred on the model), drawn at half size and shown twice as
# large, so a finger's stroke is a thick line: the board paints into a copy of it.
paintboard layer=9
  Model layer=9 pos=0,1.86 scale=2,2
    +BoxCollider size=auto
    +SpriteRenderer sprite=@paintboard
  Easel pos=0,0,0.01
    +SpriteRenderer sprite=@easel
