!bundle prefabs/model/hairdryer_b
!sprite items/hair/hairdryer_b pivot=0.5,0
hairdryer_b layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@hairdryer_b
    # The wind blows to the left, where the dryer reaches a head.
    DragEfc pos=-0.55,0.55,-0.0004 scale=-1,1
