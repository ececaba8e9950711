!bundle prefabs/map/estatecar
# What the estate car carries when it first drives: placeholders named by configuration id.
estatecar
  bucket pos=0.6,0.5
  ball pos=-0.6,0.5
