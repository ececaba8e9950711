!bundle prefabs/ui/loadingview
# The curtain drawn over the screen while a place changes; "Icon" shows one of its children at random.
!sprite ui/curtain
!sprite ui/load_house
!sprite ui/load_ball
!sprite ui/load_star
LoadingView rect=fill
  +CanvasGroup alpha=1 blocksRaycasts=true
  Background rect=fill
    +Image sprite=@curtain raycastTarget=true
  Icon rect=0.5,0.5,0,0,300,300
    +CanvasGroup alpha=1
    House rect=0.5,0.5,0,0,300,300
      +Image sprite=@load_house
    Ball rect=0.5,0.5,0,0,300,300 active=false
      +Image sprite=@load_ball
    Star rect=0.5,0.5,0,0,300,300 active=false
      +Image sprite=@load_star
