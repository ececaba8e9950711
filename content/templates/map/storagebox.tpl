!bundle prefabs/map/storagebox
# The shelf at the right screen edge that keeps characters. Its root sits at the edge; the floor panel
# lies to the right of it and slides into view when the box opens. "Item" starts with the characters
# of a new town: "id,placeId,x,y" (place 0 keeps the character in the box).
!sprite box/box_floor
!sprite box/box_btn_*
!atlas btnframes box_btn_*
storagebox
  Floor layer=13 pos=1.1,5.12
    +BoxCollider size=2.2,10.24
    +SpriteRenderer sprite=@box_floor
    Anchor
      Box
        Item pos=0,0,-0.1
          "character1,1,10,1.92"
          "character5,1,17,1.92"
          "character2,2,12,1.92"
          "character6,3,8,1.92"
          "character3,4,13,1.92"
          "character7,4,25.4,1.568"
          "character4,6,11,1.92"
          "character8,5,22,1.92"
  Btn pos=-0.7,2.52,-0.1
    Open layer=14
      +BoxCollider size=1.1,1.1
      +SpriteRenderer sprite=@box_btn_1
      +FrameAnimation assets=@btnframes!atlas interval=0.06 isLoop=false isPlaying=false
