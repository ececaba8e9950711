!bundle prefabs/model/defibmonitor
!sprite items/emergency/monitor pivot=0.5,0
!sprite items/screens/ecg_*
!atlas ecg ecg_*
defibmonitor layer=9
  Model layer=9
    +BoxCollider size=1.8,1.3 offset=0,0.65
    +SpriteAssets data=@assets/sprite/kit:digits!atlas
    Frame pos=0,0,0.0001
      +SpriteRenderer sprite=@monitor
    Num1 pos=-0.5,0.85,-0.00002 scale=0.45,0.45
      0 pos=-0.17,0
        +SpriteRenderer sprite=@assets/sprite/kit:0 color=1,0.55,0.6,1
      1 pos=0.17,0
        +SpriteRenderer sprite=@assets/sprite/kit:0 color=1,0.55,0.6,1
    Num2 pos=0,0.85,-0.00002 scale=0.45,0.45
      0 pos=-0.17,0
        +SpriteRenderer sprite=@assets/sprite/kit:0 color=0.43,1,0.54,1
      1 pos=0.17,0
        +SpriteRenderer sprite=@assets/sprite/kit:0 color=0.43,1,0.54,1
    Num3 pos=0.5,0.85,-0.00002 scale=0.45,0.45
      0 pos=-0.17,0
        +SpriteRenderer sprite=@assets/sprite/kit:0 color=0.5,0.82,1,1
      1 pos=0.17,0
        +SpriteRenderer sprite=@assets/sprite/kit:0 color=0.5,0.82,1,1
    ECG pos=0,0.42,-0.00002
      +SpriteRenderer sprite=@ecg_0
      +FrameAnimation assets=@ecg!atlas interval=0.15
