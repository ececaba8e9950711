!bundle prefabs/model/atm
!sprite items/shop/atm pivot=0.5,0
!sprite items/shop/atm_empty pivot=0.5,0
atm layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@atm
    # The look once every note is out.
    Empty active=false pos=0,0,-0.00001
      +SpriteRenderer sprite=@atm_empty
    # The slot the notes come out of.
    CreatePoint pos=0,1.1
