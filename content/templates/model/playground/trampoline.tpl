!bundle prefabs/model/trampoline
!sprite items/playground/trampoline pivot=0.5,0
!sprite items/playground/trampoline_mat_* pivot=0.5,0.5
!atlas mat trampoline_mat_*
# A trampoline: the mat bounces under what hops on it.
trampoline layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@trampoline
    Anim pos=0,0.55,-0.0001
      +SpriteRenderer sprite=@trampoline_mat_0
      +FrameAnimation assets=@mat!atlas interval=0.12
    Platform layer=11
      +BoxCollider size=2.0,0.5 offset=0,0.85 isTrigger=true
      Surface layer=10 pos=0,0.6
        +BoxCollider size=2.0,0.06 offset=0,-0.03
