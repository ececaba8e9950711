!bundle prefabs/model/bandageroll
!sprite items/emergency/bandage_roll
!sprite items/emergency/bandage_head
!sprite items/emergency/bandage_wrap
bandageroll layer=9
  # One shape per place it wraps; each gives the bandage its touch area.
  Model layer=9
    +BoxCollider size=0.56,0.44 offset=0,0.22
    Normal pos=0,0.22
      +SpriteRenderer sprite=@bandage_roll
      +BoxCollider size=0.56,0.44 isTrigger=true
    Head active=false
      +SpriteRenderer sprite=@bandage_head
      +BoxCollider size=1.16,0.34 isTrigger=true
    Hand active=false
      +SpriteRenderer sprite=@bandage_wrap
      +BoxCollider size=0.4,0.32 isTrigger=true
    Leg active=false
      +SpriteRenderer sprite=@bandage_wrap
      +BoxCollider size=0.44,0.35 isTrigger=true
