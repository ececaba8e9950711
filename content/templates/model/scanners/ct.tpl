!bundle prefabs/model/ct
!sprite items/scanners/ct_console pivot=0.5,0
!sprite items/screens/ecg_*
!atlas ecg ecg_*
ct layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@ct_console
    +SpriteAssets data=@assets/sprite/kit:digits!atlas
    # Four two-digit readouts across the panel, the heart trace below them.
    Num1 pos=-0.5,1.45,-0.00001 scale=0.4,0.4
      0 pos=-0.17,0
        +SpriteRenderer sprite=@assets/sprite/kit:0 color=0.43,1,0.54,1
      1 pos=0.17,0
        +SpriteRenderer sprite=@assets/sprite/kit:0 color=0.43,1,0.54,1
    Num2 pos=-0.17,1.45,-0.00001 scale=0.4,0.4
      0 pos=-0.17,0
        +SpriteRenderer sprite=@assets/sprite/kit:0 color=0.43,1,0.54,1
      1 pos=0.17,0
        +SpriteRenderer sprite=@assets/sprite/kit:0 color=0.43,1,0.54,1
    Num3 pos=0.17,1.45,-0.00001 scale=0.4,0.4
      0 pos=-0.17,0
        +SpriteRenderer sprite=@assets/sprite/kit:0 color=0.43,1,0.54,1
      1 pos=0.17,0
        +SpriteRenderer sprite=@assets/sprite/kit:0 color=0.43,1,0.54,1
    Num4 pos=0.5,1.45,-0.00001 scale=0.4,0.4
      0 pos=-0.17,0
        +SpriteRenderer sprite=@assets/sprite/kit:0 color=0.43,1,0.54,1
      1 pos=0.17,0
        +SpriteRenderer sprite=@assets/sprite/kit:0 color=0.43,1,0.54,1
    ECG pos=0,1.12,-0.00001
      +SpriteRenderer sprite=@ecg_0
      +FrameAnimation assets=@ecg!atlas interval=0.15
    # Pressed while a finger is on the console.
    BtnConfirm pos=0,0.5,-0.00001 scale=0.5,0.5
      Up
        +SpriteRenderer sprite=@assets/sprite/kit:btn_up color=0.3,0.85,0.45,1
      Down active=false
        +SpriteRenderer sprite=@assets/sprite/kit:btn_down color=0.3,0.85,0.45,1
