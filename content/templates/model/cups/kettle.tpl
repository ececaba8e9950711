!bundle prefabs/model/kettle
!sprite items/cups/kettle pivot=0.5,0
kettle layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@kettle
