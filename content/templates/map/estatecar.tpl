!bundle prefabs/map/estatecar
# What the estate car carries when it first drives: placeholders named by configuration id. Its cabin
# rides on it, with a bucket and a ball on the seat.
estatecar
  estatecarcabin pos=0,0
    "bucket,front,1" pos=0.6,1.2
    "ball,front,1" pos=-0.6,1.25
