!bundle prefabs/model/operationarm
!sprite items/operating/arm_rail pivot=0.5,1
!sprite items/operating/arm_pole pivot=0.5,1
!sprite items/operating/arm_rod pivot=0.5,1
!sprite items/operating/arm_machine pivot=0.5,0.5
operationarm layer=9
  Model layer=9
    # The rail and all the reach of the head below it take the drag.
    +BoxCollider size=2.8,3.4 offset=0.5,-1.7
    # The rail covers the top of the sliding pole.
    Mask pos=0.5,0
      +SpriteRenderer sprite=@arm_rail
    Pole1 pos=0,-0.1
      +SpriteRenderer sprite=@arm_pole
      Pole2 pos=0,-0.9
        +SpriteRenderer sprite=@arm_rod
        Machine pos=0,-1.2
          +SpriteRenderer sprite=@arm_machine
