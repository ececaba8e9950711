!bundle prefabs/model/conestand
!sprite items/food/conestand pivot=0.5,0
conestand layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@conestand
    # A new cone stands here whenever the last one is taken.
    CreatePoint pos=0,0.7
