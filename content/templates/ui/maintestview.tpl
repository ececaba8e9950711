!bundle prefabs/ui/maintestview
# A developer's menu: one button per place and one that forgets the saved town.
MainTestView rect=fill
  Back rect=fill
    +Image sprite=@assets/sprite/ui:white color=1,0.96,0.85,1
  BtnSceneA rect=0.5,0.5,-625,100,200,200
    +Image sprite=@assets/sprite/ui:btn_round
    +Button
    Label rect=fill
      +Text text="1" fontSize=80 color=1,1,1,1 alignment=Center
  BtnSceneB rect=0.5,0.5,-375,100,200,200
    +Image sprite=@assets/sprite/ui:btn_round
    +Button
    Label rect=fill
      +Text text="2" fontSize=80 color=1,1,1,1 alignment=Center
  BtnSceneC rect=0.5,0.5,-125,100,200,200
    +Image sprite=@assets/sprite/ui:btn_round
    +Button
    Label rect=fill
      +Text text="3" fontSize=80 color=1,1,1,1 alignment=Center
  BtnSceneD rect=0.5,0.5,125,100,200,200
    +Image sprite=@assets/sprite/ui:btn_round
    +Button
    Label rect=fill
      +Text text="4" fontSize=80 color=1,1,1,1 alignment=Center
  BtnSceneE rect=0.5,0.5,375,100,200,200
    +Image sprite=@assets/sprite/ui:btn_round
    +Button
    Label rect=fill
      +Text text="5" fontSize=80 color=1,1,1,1 alignment=Center
  BtnSceneF rect=0.5,0.5,625,100,200,200
    +Image sprite=@assets/sprite/ui:btn_round
    +Button
    Label rect=fill
      +Text text="6" fontSize=80 color=1,1,1,1 alignment=Center
  BtnReset rect=0.5,0.5,0,-250,200,200
    +Image sprite=@assets/sprite/ui:btn_close
    +Button
