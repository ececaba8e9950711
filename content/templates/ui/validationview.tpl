!bundle prefabs/ui/validationview
# The parental gate: a grown-up types a year of birth on the keys; the texts come from the game.
!sprite ui/icon_lock
ValidationView rect=fill
  Dim rect=fill
    +Image sprite=@assets/sprite/ui:white color=0,0,0,0.5 raycastTarget=true
  Icon rect=0.5,0.5,0,0,1500,1200
    +Image sprite=@assets/sprite/ui:panel
    Lock rect=0.5,1,0,-150,200,200
      +Image sprite=@icon_lock
  TxtVerify rect=0.5,0.5,0,330,1300,80
    +Text text="" fontSize=48 color=0.29,0.23,0.2,1 alignment=Center
  TxtTips rect=0.5,0.5,0,-520,1300,60
    +Text text="" fontSize=30 color=0.45,0.38,0.34,1 alignment=Center
  Year rect=0.5,0.5,0,170,600,140
    Digit0 rect=0.5,0.5,-225,0,120,140
      +Image sprite=@assets/sprite/ui:slot
      +Text text="" fontSize=80 color=0.29,0.23,0.2,1 alignment=Center
    Digit1 rect=0.5,0.5,-75,0,120,140
      +Image sprite=@assets/sprite/ui:slot
      +Text text="" fontSize=80 color=0.29,0.23,0.2,1 alignment=Center
    Digit2 rect=0.5,0.5,75,0,120,140
      +Image sprite=@assets/sprite/ui:slot
      +Text text="" fontSize=80 color=0.29,0.23,0.2,1 alignment=Center
    Digit3 rect=0.5,0.5,225,0,120,140
      +Image sprite=@assets/sprite/ui:slot
      +Text text="" fontSize=80 color=0.29,0.23,0.2,1 alignment=Center
  Nums rect=0.5,0.5,0,-190,1000,420
    1 rect=0.5,0.5,-412,100,150,130
      +Image sprite=@assets/sprite/ui:key raycastTarget=true
      +Button
      Label rect=fill
        +Text text="1" fontSize=70 color=0.29,0.23,0.2,1 alignment=Center
    2 rect=0.5,0.5,-247,100,150,130
      +Image sprite=@assets/sprite/ui:key raycastTarget=true
      +Button
      Label rect=fill
        +Text text="2" fontSize=70 color=0.29,0.23,0.2,1 alignment=Center
    3 rect=0.5,0.5,-82,100,150,130
      +Image sprite=@assets/sprite/ui:key raycastTarget=true
      +Button
      Label rect=fill
        +Text text="3" fontSize=70 color=0.29,0.23,0.2,1 alignment=Center
    4 rect=0.5,0.5,83,100,150,130
      +Image sprite=@assets/sprite/ui:key raycastTarget=true
      +Button
      Label rect=fill
        +Text text="4" fontSize=70 color=0.29,0.23,0.2,1 alignment=Center
    5 rect=0.5,0.5,248,100,150,130
      +Image sprite=@assets/sprite/ui:key raycastTarget=true
      +Button
      Label rect=fill
        +Text text="5" fontSize=70 color=0.29,0.23,0.2,1 alignment=Center
    6 rect=0.5,0.5,413,100,150,130
      +Image sprite=@assets/sprite/ui:key raycastTarget=true
      +Button
      Label rect=fill
        +Text text="6" fontSize=70 color=0.29,0.23,0.2,1 alignment=Center
    7 rect=0.5,0.5,-412,-70,150,130
      +Image sprite=@assets/sprite/ui:key raycastTarget=true
      +Button
      Label rect=fill
        +Text text="7" fontSize=70 color=0.29,0.23,0.2,1 alignment=Center
    8 rect=0.5,0.5,-247,-70,150,130
      +Image sprite=@assets/sprite/ui:key raycastTarget=true
      +Button
      Label rect=fill
        +Text text="8" fontSize=70 color=0.29,0.23,0.2,1 alignment=Center
    9 rect=0.5,0.5,-82,-70,150,130
      +Image sprite=@assets/sprite/ui:key raycastTarget=true
      +Button
      Label rect=fill
        +Text text="9" fontSize=70 color=0.29,0.23,0.2,1 alignment=Center
    0 rect=0.5,0.5,83,-70,150,130
      +Image sprite=@assets/sprite/ui:key raycastTarget=true
      +Button
      Label rect=fill
        +Text text="0" fontSize=70 color=0.29,0.23,0.2,1 alignment=Center
    X rect=0.5,0.5,248,-70,150,130
      +Image sprite=@assets/sprite/ui:key raycastTarget=true
      +Button
      Label rect=fill
        +Text text="<" fontSize=70 color=0.29,0.23,0.2,1 alignment=Center
  BtnClose rect=0.5,0.5,700,560,160,160
    +Image sprite=@assets/sprite/ui:btn_close
    +Button
  Mask active=false rect=fill
    +Image sprite=@assets/sprite/ui:white color=1,1,1,0 raycastTarget=true
