!bundle prefabs/ui/gameview
# Over a place: the way back to the town map, and a mask that keeps fingers off while the place loads.
GameView rect=fill
  BtnBack rect=0,1,130,-130,180,180
    +Image sprite=@assets/sprite/ui:btn_back
    +Button
  Mask rect=fill
    +Image sprite=@assets/sprite/ui:white color=1,1,1,0 raycastTarget=true
