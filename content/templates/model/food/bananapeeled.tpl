!bundle prefabs/model/bananapeeled
!sprite items/food/banana_peeled pivot=0.5,0
bananapeeled layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@banana_peeled
