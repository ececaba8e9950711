!bundle prefabs/model/fridge
!sprite items/doors/fridge_body pivot=0.5,0.5
!sprite items/doors/fridge_left_* pivot=0.5,0.5
!sprite items/doors/fridge_right_* pivot=0.5,0.5
!atlas leftframes fridge_left_*
!atlas rightframes fridge_right_*
fridge layer=9
  # The doors, the shelf and the fridge's own box keep the fridge's shapes in its own units; the model
  # stretches them into a tall fridge and the drawings undo the stretch.
  Model layer=9 pos=0,1.649 scale=0.36,1.745
    +BoxCollider size=5.34,1.49 offset=0,-0.2
    Body pos=0,-0.2 scale=2.7778,0.57307
      +SpriteRenderer sprite=@fridge_body
    # What a tap on the fridge hits: one door or the other.
    LeftDoor pos=-1.335,-0.2
      +BoxCollider size=2.67,1.49 isTrigger=true
    RightDoor pos=1.335,-0.2
      +BoxCollider size=2.67,1.49 isTrigger=true
    Front pos=0,0,-0.0001
      # The doors swinging open, one at a time; each drawing shows both doors.
      Anim pos=0,-0.2 scale=2.7778,0.57307
        LeftAnim
          +SpriteRenderer sprite=@fridge_left_0
          +FrameAnimation assets=@leftframes!atlas interval=0.08
        RightAnim
          +SpriteRenderer sprite=@fridge_right_0
          +FrameAnimation assets=@rightframes!atlas interval=0.08
    # The shelf behind the open door, shut while both doors are; its surface spans both halves.
    Platform1 layer=11
      +BoxCollider size=2.91,1.49 offset=-1.12,-0.2 isTrigger=true enabled=false
      Surface layer=10 pos=0,-0.372
        +BoxCollider size=5.0,0.034 offset=0,-0.017
