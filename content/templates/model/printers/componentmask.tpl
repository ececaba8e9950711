!bundle prefabs/model/componentmask
# A mask of four parts: the face (the model) and its ears, mouth and eyes, each a picture of its own list.
# Drawn at full size about the face's middle, the model is shrunk and lifted to stand on the item's origin.
!sprite items/printers/mask_face_* pivot=0.5,0.5
!sprite items/printers/mask_ears_* pivot=0.5,0.2
!sprite items/printers/mask_mouth_* pivot=0.5,0.3
!sprite items/printers/mask_eyes_* pivot=0.5,0.5
!atlas faces mask_face_*
!atlas ears mask_ears_*
!atlas mouths mask_mouth_*
!atlas eyes mask_eyes_*
componentmask layer=9
  Model layer=9 pos=0,0.3 scale=0.4,0.4
    +BoxCollider size=1.6,2.1 offset=0,0.3
    +SpriteRenderer sprite=@mask_face_0
    +SpriteAssets data=@faces!atlas
    Component1 pos=0,0.732,-0.00001
      +SpriteRenderer sprite=@mask_ears_0
      +SpriteAssets data=@ears!atlas
    Component2 pos=0,-0.58,-0.00001
      +SpriteRenderer sprite=@mask_mouth_0
      +SpriteAssets data=@mouths!atlas
    Component3 pos=0,0.387,-0.00001
      +SpriteRenderer sprite=@mask_eyes_0
      +SpriteAssets data=@eyes!atlas
