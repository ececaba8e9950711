!bundle prefabs/map/cablecar
# What the cable car carries when it first runs: placeholders named by configuration id. Its cabin's
# start button hangs beside the body; a hat sits inside.
cablecar
  cablecarcabin pos=2.1,3.1
  hat pos=0,2.35
