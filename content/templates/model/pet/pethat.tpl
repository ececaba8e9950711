!bundle prefabs/model/pethat
!sprite items/pet/pethat pivot=0.5,0
pethat layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@pethat
