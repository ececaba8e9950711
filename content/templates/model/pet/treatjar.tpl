!bundle prefabs/model/treatjar
!sprite items/pet/treatjar pivot=0.5,0
treatjar layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@treatjar
    # A new treat waits on the lid whenever the last one is taken.
    CreatePoint pos=0,0.95
