!bundle prefabs/model/oxygenmask
!sprite items/emergency/breathing_mask pivot=0.5,0
oxygenmask layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@breathing_mask color=1,0.85,0.9,1
