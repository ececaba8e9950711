!bundle prefabs/ui/mainview
# The title screen: the town behind, the pebble logo, the big start button.
!sprite map/title_bg scale=0.5
!sprite ui/logo
!sprite ui/btn_start
MainView rect=fill
  BGIcon rect=0.5,0.5,0,0,2800,1536
    +Image sprite=@title_bg
  Logo rect=0.5,0.5,0,300,1100,420
    +Image sprite=@logo
  BtnStart rect=0.5,0.5,0,-250,360,360
    +Image sprite=@btn_start
    +Button
  BtnRecommend active=false rect=0,1,200,-200,180,180
    +Image sprite=@assets/sprite/ui:app_icon
  Mask active=false rect=fill
    +Image sprite=@assets/sprite/ui:white color=1,1,1,0 raycastTarget=true
