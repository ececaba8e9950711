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
      +Animator states=[{"name":"Anim","length":0.3,"loop":false,"curves":[{"path":"","property":"scale.x","keys":[0,0,0.15,1.3,0.3,1]},{"path":"","property":"scale.y","keys":[0,0,0.15,1.3,0.3,1]}]}]
    2 active=false rect=0.5,0.5,0,0,60,60
      +Image sprite=@dot
      +Animator states=[{"name":"Anim","length":0.3,"loop":false,"curves":[{"path":"","property":"scale.x","keys":[0,0,0.15,1.3,0.3,1]},{"path":"","property":"scale.y","keys":[0,0,0.15,1.3,0.3,1]}]}]
    3 active=false rect=0.5,0.5,0,0,60,60
      +Image sprite=@dot
      +Animator states=[{"name":"Anim","length":0.3,"loop":false,"curves":[{"path":"","property":"scale.x","keys":[0,0,0.15,1.3,0.3,1]},{"path":"","property":"scale.y","keys":[0,0,0.15,1.3,0.3,1]}]}]
    4 active=false rect=0.5,0.5,0,0,60,60
      +Image sprite=@dot
      +Animator states=[{"name":"Anim","length":0.3,"loop":false,"curves":[{"path":"","property":"scale.x","keys":[0,0,0.15,1.3,0.3,1]},{"path":"","property":"scale.y","keys":[0,0,0.15,1.3,0.3,1]}]}]
  Icon rect=0.5,0.5,0,0,120,120
    +Image sprite=@bug
  CloseMask rect=fill
    +Image sprite=@assets/sprite/ui:white color=1,1,1,0 raycastTarget=true
