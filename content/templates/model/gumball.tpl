!bundle prefabs/model/gumball
!sprite items/gumball pivot=0.5,0
gumball layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@gumball
