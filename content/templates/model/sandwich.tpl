!bundle prefabs/model/sandwich
!sprite items/sandwich pivot=0.5,0
sandwich layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@sandwich
    # A food stacked on top hangs here.
    StackPoint pos=0,0.4
