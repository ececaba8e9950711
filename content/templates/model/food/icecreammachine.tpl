!bundle prefabs/model/icecreammachine
!sprite items/food/icecreammachine pivot=0.5,0
icecreammachine layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@icecreammachine
