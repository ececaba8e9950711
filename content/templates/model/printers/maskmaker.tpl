!bundle prefabs/model/maskmaker
# The mask maker: the four option buttons in the cabinet's window pick the face, ears, mouth and eyes; the
# green button makes the mask at the belt's start, and after the lamp the belt carries it out to the right.
!sprite items/printers/mask_maker pivot=0.5,0
!sprite items/printers/mask_slat pivot=0.5,0.5
!sprite kit/light_off scale=2 ppu=200
!sprite kit/light_on scale=2 ppu=200
!atlas lamp light_off light_on
!sprite items/printers/mask_face_* pivot=0.5,0.5
!sprite items/printers/mask_ears_* pivot=0.5,0.2
!sprite items/printers/mask_mouth_* pivot=0.5,0.3
!sprite items/printers/mask_eyes_* pivot=0.5,0.5
!atlas faces mask_face_*
!atlas ears mask_ears_*
!atlas mouths mask_mouth_*
!atlas eyes mask_eyes_*
maskmaker layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@mask_maker
    Back
      Conveyor pos=0,0.98
        Line0 pos=-0.1,0
          +SpriteRenderer sprite=@mask_slat
        Line1 pos=0.2,0
          +SpriteRenderer sprite=@mask_slat
        Line2 pos=0.5,0
          +SpriteRenderer sprite=@mask_slat
        Line3 pos=0.8,0
          +SpriteRenderer sprite=@mask_slat
        Line4 pos=1.1,0
          +SpriteRenderer sprite=@mask_slat
        Line5 pos=1.4,0
          +SpriteRenderer sprite=@mask_slat
        Line6 pos=1.7,0
          +SpriteRenderer sprite=@mask_slat
    Platform layer=11
      +BoxCollider size=1.9,0.5 offset=0.75,1.2 isTrigger=true
      Surface layer=10 pos=0,1.0
        +BoxCollider size=1.9,0.06 offset=0.75,-0.03
      Point pos=0,1.0
    CreatePoint pos=0,1.0
    Lamp pos=-0.95,2.28,-0.00001 scale=2.5,2.5
      +SpriteRenderer sprite=@light_off color=1,0.85,0.3,1
      +FrameAnimation assets=@lamp!atlas interval=0.15
    Btns
      Option1 pos=-1.235,1.67,-0.00001
        +BoxCollider size=0.52,0.42
        +SpriteAssets data=@faces!atlas
        Icon scale=0.24,0.24
          +SpriteRenderer sprite=@mask_face_0
      Option2 pos=-0.665,1.67,-0.00001
        +BoxCollider size=0.52,0.42
        +SpriteAssets data=@ears!atlas
        Icon scale=0.24,0.24
          +SpriteRenderer sprite=@mask_ears_0
      Option3 pos=-1.235,1.23,-0.00001
        +BoxCollider size=0.52,0.42
        +SpriteAssets data=@mouths!atlas
        Icon scale=0.24,0.24
          +SpriteRenderer sprite=@mask_mouth_0
      Option4 pos=-0.665,1.23,-0.00001
        +BoxCollider size=0.52,0.42
        +SpriteAssets data=@eyes!atlas
        Icon scale=0.24,0.24
          +SpriteRenderer sprite=@mask_eyes_0
    BtnConfirm pos=-0.95,0.55
      +BoxCollider size=0.4,0.4
      Up
        +SpriteRenderer sprite=@assets/sprite/kit:btn_up color=0.4,0.9,0.45,1
      Down active=false
        +SpriteRenderer sprite=@assets/sprite/kit:btn_down color=0.4,0.9,0.45,1
