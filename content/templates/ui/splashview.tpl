!bundle prefabs/ui/splashview
# A ladybird crossing the screen and dropping four dots; a tap anywhere ends it.
!sprite ui/bug
!sprite ui/dot
SplashView rect=fill
  Back rect=fill
    +Image sprite=@assets/sprite/ui:white color=0.62,0.86,1,1
  LeftPoint rect=0.2,0.5,0,0,10,10
  RightPoint rect=0.8,0.5,0,0,10,10
  Points rect=fill
    1 active=false rect=0.5,0.5,0,0,60,60
      +Image sprite=@dot
    2 active=false rect=0.5,0.5,0,0,60,60
      +Image sprite=@dot
    3 active=false rect=0.5,0.5,0,0,60,60
      +Image sprite=@dot
    4 active=false rect=0.5,0.5,0,0,60,60
      +Image sprite=@dot
  Icon rect=0.5,0.5,0,0,120,120
    +Image sprite=@bug
  CloseMask rect=fill
    +Image sprite=@assets/sprite/ui:white color=1,1,1,0 raycastTarget=true
