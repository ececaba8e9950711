!bundle prefabs/model/vitalmonitor
!sprite items/beds/monitor_post pivot=0.5,1
!sprite items/beds/monitor_arm pivot=0.05,0.5
!sprite items/beds/monitor_screen
!sprite items/screens/ecg_*
!atlas ecg ecg_*
vitalmonitor layer=9
  # Hangs from its mount at the origin; the arm folds the screen in or stretches it out.
  Model layer=9
    +BoxCollider size=1.6,1.2 offset=1.45,-0.52
    +SpriteRenderer sprite=@monitor_post
    +SpriteAssets data=@assets/sprite/kit:digits!atlas
    Pole1 pos=0,-0.1,-0.00002
      Sprite
        +SpriteRenderer sprite=@monitor_arm
        Pole2 pos=1.1,0
          Sprite
            +SpriteRenderer sprite=@monitor_arm
            Point pos=1.1,0
    Displayer
      Sprite
        +SpriteRenderer sprite=@monitor_screen
      Num1 pos=-0.4,0.12,-0.00002 scale=0.4,0.4
        0 pos=-0.17,0
          +SpriteRenderer sprite=@assets/sprite/kit:0 color=0.43,1,0.54,1
        1 pos=0.17,0
          +SpriteRenderer sprite=@assets/sprite/kit:0 color=0.43,1,0.54,1
      Num2 pos=0,0.12,-0.00002 scale=0.4,0.4
        0 pos=-0.17,0
          +SpriteRenderer sprite=@assets/sprite/kit:0 color=0.43,1,0.54,1
        1 pos=0.17,0
          +SpriteRenderer sprite=@assets/sprite/kit:0 color=0.43,1,0.54,1
      Num3 pos=0.4,0.12,-0.00002 scale=0.4,0.4
        0 pos=-0.17,0
          +SpriteRenderer sprite=@assets/sprite/kit:0 color=0.43,1,0.54,1
        1 pos=0.17,0
          +SpriteRenderer sprite=@assets/sprite/kit:0 color=0.43,1,0.54,1
      ECG pos=0,-0.22,-0.00002
        +SpriteRenderer sprite=@ecg_0
        +FrameAnimation assets=@ecg!atlas interval=0.15
