!bundle prefabs/model/operationdisplayer
!sprite items/operating/screen_frame pivot=0.5,0.4545
!sprite items/operating/screen/*
operationdisplayer layer=9
  # The model starts pulled up out of the way; a patient on the bed brings it down to 4.8.
  Model layer=9 pos=0,14.3
    +BoxCollider size=3.8,6.6 offset=0,0.3
    +SpriteRenderer sprite=@screen_frame
    BtnUp pos=1.45,3.14,-0.0001
      +SpriteRenderer sprite=@btn_up
      +BoxCollider size=auto isTrigger=true
    # The panel templates, one file each, all hidden: the screen shows a fresh copy of one at a time, in the
    # dark screen area, at 0.6 of their drawn size.
    !include displayer/*.txt
