!bundle prefabs/model/brokenegg
!sprite items/food/egg_broken pivot=0.5,0
brokenegg layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@egg_broken
