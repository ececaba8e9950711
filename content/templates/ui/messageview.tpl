!bundle prefabs/ui/messageview
# Shown when the town could not be saved.
!sprite ui/icon_oops
MessageView rect=fill
  Dim rect=fill
    +Image sprite=@assets/sprite/ui:white color=0,0,0,0.45 raycastTarget=true
  BG rect=0.5,0.5,0,0,900,640
    +Image sprite=@assets/sprite/ui:panel
    Icon rect=0.5,0.5,0,110,200,200
      +Image sprite=@icon_oops
    Message rect=0.5,0.5,0,-40,760,80
      +Text text="The town could not be saved." fontSize=44 color=0.29,0.23,0.2,1 alignment=Center
    BtnConfirm rect=0.5,0,0,120,200,200
      +Image sprite=@assets/sprite/ui:btn_ok
      +Button
