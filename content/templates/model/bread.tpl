!bundle prefabs/model/bread
!sprite items/bread pivot=0.5,0
bread layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@bread
    # A food stacked on top hangs here.
    StackPoint pos=0,0.33
