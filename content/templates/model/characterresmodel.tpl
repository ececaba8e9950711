!bundle prefabs/model/characterresmodel
# The character sprite sheet: every body part, face, hair and garment sprite, in four lists that the
# body-part, tops, pants and shoes rows name their sprites from.
!sprite character/body_*
!sprite character/head_*
!sprite character/brow_*
!sprite character/eye_*
!sprite character/nose_*
!sprite character/mouth_*
!sprite character/feature_*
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
