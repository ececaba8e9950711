!bundle prefabs/model/egg
!sprite items/food/egg pivot=0.5,0
egg layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@egg
