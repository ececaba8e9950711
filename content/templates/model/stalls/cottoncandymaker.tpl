!bundle prefabs/model/cottoncandymaker
!sprite items/stalls/cottoncandymaker pivot=0.5,0
# A cotton-candy machine: hold a stick in its bowl.
cottoncandymaker layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@cottoncandymaker
