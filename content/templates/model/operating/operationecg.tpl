!bundle prefabs/model/operationecg
!sprite items/operating/ecg_monitor pivot=0.5,1
!sprite items/screens/ecg_*
!atlas ecg ecg_*
operationecg layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@ecg_monitor
    +SpriteAssets data=@assets/sprite/kit:digits!atlas
    # Four two-digit readouts along the top of the screen, the heart trace below them.
    Num1 pos=-0.5,-0.55,-0.00001 scale=0.35,0.35
      0 pos=-0.17,0
        +SpriteRenderer sprite=@assets/sprite/kit:0 color=0.43,1,0.54,1
      1 pos=0.17,0
        +SpriteRenderer sprite=@assets/sprite/kit:0 color=0.43,1,0.54,1
    Num2 pos=-0.17,-0.55,-0.00001 scale=0.35,0.35
      0 pos=-0.17,0
        +SpriteRenderer sprite=@assets/sprite/kit:0 color=0.43,1,0.54,1
      1 pos=0.17,0
        +SpriteRenderer sprite=@assets/sprite/kit:0 color=0.43,1,0.54,1
    Num3 pos=0.17,-0.55,-0.00001 scale=0.35,0.35
      0 pos=-0.17,0
        +SpriteRenderer sprite=@assets/sprite/kit:0 color=0.43,1,0.54,1
      1 pos=0.17,0
        +SpriteRenderer sprite=@assets/sprite/kit:0 color=0.43,1,0.54,1
    Num4 pos=0.5,-0.55,-0.00001 scale=0.35,0.35
      0 pos=-0.17,0
        +SpriteRenderer sprite=@assets/sprite/kit:0 color=0.43,1,0.54,1
      1 pos=0.17,0
        +SpriteRenderer sprite=@assets/sprite/kit:0 color=0.43,1,0.54,1
    ECG pos=0,-0.98,-0.00001 scale=0.9,0.9
      +SpriteRenderer sprite=@ecg_0
      +FrameAnimation assets=@ecg!atlas interval=0.15
