!bundle prefabs/model/hairmachinehood
# The hood of the two-piece machine: its seat stands on the pedestal at its origin (1.56 high); the
# stand is on the right. Any press on the stand starts it.
!sprite items/hair/pedestal_stand pivot=0.2667,0
!sprite items/hair/hood_dome pivot=0.5,0.4
hairmachinehood layer=9
  Model layer=9
    +BoxCollider size=0.6,6.5 offset=1.5,3.5
    +SpriteRenderer sprite=@pedestal_stand
    HeadCover pos=0,7.5
      +SpriteRenderer sprite=@hood_dome
      ConfirmBtn pos=1.0,0
        Up
          +SpriteRenderer sprite=@assets/sprite/kit:btn_up color=1,0.85,0.35,1
        Down active=false
          +SpriteRenderer sprite=@assets/sprite/kit:btn_down color=1,0.85,0.35,1
