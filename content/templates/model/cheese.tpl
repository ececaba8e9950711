!bundle prefabs/model/cheese
!sprite items/cheese pivot=0.5,0
cheese layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@cheese
    # A food stacked on top hangs here.
    StackPoint pos=0,0.22
