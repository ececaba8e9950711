!bundle prefabs/map/cablecar
# What the cable car carries when it first runs: placeholders named by configuration id.
cablecar
  hat pos=0,0.6
