!bundle prefabs/model/characterresmodel
# The character sprite sheet: every body part, face, hair and garment sprite, in four lists that the
# body-part, tops, pants and shoes rows name their sprites from. The numbered face parts and the baby
# garments are drawn by the build (faces/faces.txt), which also lays out their nodes below "Model":
# "Model/Body/Head/Face/Eye/<id>/Normal", ".../Nose/<id>", ".../Brow/<id>", ".../Mouth/<id>/Normal",
# ".../Feature/<id>" and "Model/Body/BabyClothing/<id>", each with its sprite at its place on the face.
!sprite character/body_*
!sprite character/head_*
!sprite character/brow_*
!sprite character/eye_*
!sprite character/mouth_*
!sprite face/*
!sprite character/fronthair_*
!sprite character/backhair_*
!sprite clothes/tops_*
!sprite clothes/pants_*
!sprite clothes/shoes_*
!atlas Clothing tops_* pants_* shoes_*
!atlas Body body_* head_*
!atlas Face brow_* eye_* nose_* mouth_* feature_*
!atlas Hair fronthair_* backhair_*
characterresmodel
  Clothing
    +SpriteAssets data=@clothing!atlas
  Body
    +SpriteAssets data=@body!atlas
  Face
    +SpriteAssets data=@face!atlas
  Hair
    +SpriteAssets data=@hair!atlas
  !include generated:sheet.txt
