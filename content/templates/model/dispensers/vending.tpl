!bundle prefabs/model/vending
!sprite items/dispensers/vending pivot=0.5,0
# A vending machine: its goods slots hang in its window; goods drop out of the tray below.
vending layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@vending
    CreatePoint pos=-0.14,0.4
