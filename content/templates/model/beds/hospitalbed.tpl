!bundle prefabs/model/hospitalbed
!sprite items/beds/hbed_frame pivot=0.5,0
!sprite items/beds/hbed_front_* pivot=0.5,0
!sprite items/beds/hbed_back_* pivot=0.5,0
!sprite items/beds/hbed_button
!atlas front hbed_front_*
!atlas back hbed_back_*
hospitalbed layer=9
  Model layer=9
    +BoxCollider size=3,1.2 offset=0,0.6
    +SpriteRenderer sprite=@hbed_frame
    # The two halves of the mattress: the first frame flat, the last raised.
    Front pos=0,0.46,-0.0001
      +SpriteRenderer sprite=@hbed_front_0
      +FrameAnimation assets=@front!atlas interval=0.1
    Back pos=0,0.46,0.0001
      +SpriteRenderer sprite=@hbed_back_0
      +FrameAnimation assets=@back!atlas interval=0.1
    # Raises and flattens the bed.
    BtnConfirm pos=1.3,0.9,-0.0002
      +BoxCollider size=0.44,0.44 isTrigger=true
      +SpriteRenderer sprite=@hbed_button
    Platform layer=11
      +BoxCollider size=2.6,1.4 offset=0,1.4 isTrigger=true
      Surface layer=10 pos=0,0.87
        +BoxCollider size=2.6,0.06 offset=0,-0.03
    LiePoint pos=0.1,0.87
    SitPoint pos=-0.4,1.9
