!bundle prefabs/model/eggmachine
!sprite items/chance/eggmachine pivot=0.5,0
!sprite items/chance/eggmachine_dome pivot=0.5,0
!sprite items/chance/eggmachine_bag pivot=0.5,0
!sprite items/chance/eggmachine_arm pivot=0.5,1
# An egg machine: a tap makes the bag of capsules under the dome jump between its two arms, and a capsule
# drops out of the chute.
eggmachine layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@eggmachine
    # The dome in front, with the bag and the arms that swing as it jumps.
    Front pos=0,1.06,-0.0001
      +SpriteRenderer sprite=@eggmachine_dome
      Bag pos=0,0.05,0.00001
        +SpriteRenderer sprite=@eggmachine_bag
      LeftHand pos=-0.38,0.62,0.00001
        +SpriteRenderer sprite=@eggmachine_arm
      RightHand pos=0.38,0.62,0.00001
        +SpriteRenderer sprite=@eggmachine_arm
    CreatePoint pos=0.95,0.3
