!bundle prefabs/map/cablecar
# What the cable car carries when it first runs: placeholders named by configuration id. Its cabin's
# start button hangs beside the body; a hat sits inside. Riders hang from the car's platform (0.227, 7.46
# above its foot at rest), so their places are taken from there.
cablecar
  cablecarcabin pos=1.873,-4.36
  hat pos=-0.227,-5.11
