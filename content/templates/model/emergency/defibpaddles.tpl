!bundle prefabs/model/defibpaddles
!sprite items/emergency/defib_paddles pivot=0.5,0
defibpaddles layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@defib_paddles
    # The sparks while the paddles lie on a body.
    DragEfc pos=0,0.1
    RopePoint pos=0,0.3
      +Rigidbody bodyType=Kinematic
