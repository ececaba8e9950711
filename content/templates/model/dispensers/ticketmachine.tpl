!bundle prefabs/model/ticketmachine
!sprite items/dispensers/ticketmachine pivot=0.5,0
# A ticket machine: it holds its next queue card in its slot.
ticketmachine layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@ticketmachine
    CreatePoint pos=0,1.05
