!bundle prefabs/ui/promoview
# The list of the maker's other apps; "Demo" is the row the view copies for each app.
PromoView rect=fill
  Dim rect=fill
    +Image sprite=@assets/sprite/ui:white color=0,0,0,0.45 raycastTarget=true
  Content rect=0.5,0.5,0,0,1400,1200
    BG rect=fill
      +Image sprite=@assets/sprite/ui:panel
    ScrollView rect=0.5,0.5,0,-20,1300,1060
      +ScrollRect content=&Content/ScrollView/Viewport/Content viewport=&Content/ScrollView/Viewport horizontal=false vertical=true elasticity=0.1
      Viewport rect=fill
        +RectMask2D
        Content rect=0.5,1,0,-10,1300,20
          Demo active=false rect=0.5,1,0,-90,1240,160
            +Image sprite=@assets/sprite/ui:white color=1,0.97,0.85,1 raycastTarget=true
            +Button
            Icon rect=0,0.5,90,0,140,140
              +Image sprite=@assets/sprite/ui:app_icon
            Title rect=0,0.5,560,30,700,60
              +Text text="" fontSize=44 color=0.29,0.23,0.2,1 alignment=Left
            Description rect=0,0.5,560,-30,700,50
              +Text text="" fontSize=30 color=0.45,0.38,0.34,1 alignment=Left
            Stars rect=0,0.5,200,-55,0,0
              0 rect=0.5,0.5,0,0,40,40
                +Image sprite=@assets/sprite/ui:star
            Btn rect=1,0.5,-100,0,140,140
              Complete active=false rect=0.5,0.5,0,0,140,140
                +Image sprite=@assets/sprite/ui:badge_done
              Down active=false rect=0.5,0.5,0,0,140,140
                +Image sprite=@assets/sprite/ui:badge_get
    BtnClose rect=1,1,-40,-40,160,160
      +Image sprite=@assets/sprite/ui:btn_close
      +Button
