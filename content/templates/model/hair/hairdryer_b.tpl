!bundle prefabs/model/hairdryer_b
!sprite items/hair/hairdryer_b pivot=0.5,0
hairdryer_b layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@hairdryer_b
