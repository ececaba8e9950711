!bundle prefabs/model/icecreammachine
!sprite items/food/icecreammachine pivot=0.5,0
icecreammachine layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@icecreammachine
    # The tray under the nozzle: a cone filled here stands on it.
    Platform layer=11
      +BoxCollider size=0.8,1 offset=0,0.92 isTrigger=true
      Surface layer=10 pos=0,0.42
        +BoxCollider size=0.7,0.06 offset=0,-0.03
