!bundle prefabs/model/cord
!sprite items/socket
!sprite items/cord
cord layer=9
  Model layer=9
    # Where the cord is plugged in: it holds the first piece.
    0 pos=0,0,0.0001
      +SpriteRenderer sprite=@socket
      +Rigidbody bodyType=Kinematic
    1 pos=0.1000,-0.1118 rot=-48.190
      +SpriteRenderer sprite=@cord
      +Rigidbody bodyType=Dynamic linearDrag=1 angularDrag=1
      +BoxCollider size=0.3,0.05 isTrigger=true
      +HingeJoint anchor=-0.15,0 connectedBody={"object":"Model/0"}
    2 pos=0.3000,-0.3354 rot=-48.190
      +SpriteRenderer sprite=@cord
      +Rigidbody bodyType=Dynamic linearDrag=1 angularDrag=1
      +BoxCollider size=0.3,0.05 isTrigger=true
      +HingeJoint anchor=-0.15,0 connectedBody={"object":"Model/1"}
    3 pos=0.5000,-0.5590 rot=-48.190
      +SpriteRenderer sprite=@cord
      +Rigidbody bodyType=Dynamic linearDrag=1 angularDrag=1
      +BoxCollider size=0.3,0.05 isTrigger=true
      +HingeJoint anchor=-0.15,0 connectedBody={"object":"Model/2"}
    4 pos=0.7000,-0.7826 rot=-48.190
      +SpriteRenderer sprite=@cord
      +Rigidbody bodyType=Dynamic linearDrag=1 angularDrag=1
      +BoxCollider size=0.3,0.05 isTrigger=true
      +HingeJoint anchor=-0.15,0 connectedBody={"object":"Model/3"}
    5 pos=0.9000,-1.0062 rot=-48.190
      +SpriteRenderer sprite=@cord
      +Rigidbody bodyType=Dynamic linearDrag=1 angularDrag=1
      +BoxCollider size=0.3,0.05 isTrigger=true
      +HingeJoint anchor=-0.15,0 connectedBody={"object":"Model/4"}
    6 pos=1.1000,-1.0062 rot=48.190
      +SpriteRenderer sprite=@cord
      +Rigidbody bodyType=Dynamic linearDrag=1 angularDrag=1
      +BoxCollider size=0.3,0.05 isTrigger=true
      +HingeJoint anchor=-0.15,0 connectedBody={"object":"Model/5"}
    7 pos=1.3000,-0.7826 rot=48.190
      +SpriteRenderer sprite=@cord
      +Rigidbody bodyType=Dynamic linearDrag=1 angularDrag=1
      +BoxCollider size=0.3,0.05 isTrigger=true
      +HingeJoint anchor=-0.15,0 connectedBody={"object":"Model/6"}
    8 pos=1.5000,-0.5590 rot=48.190
      +SpriteRenderer sprite=@cord
      +Rigidbody bodyType=Dynamic linearDrag=1 angularDrag=1
      +BoxCollider size=0.3,0.05 isTrigger=true
      +HingeJoint anchor=-0.15,0 connectedBody={"object":"Model/7"}
    9 pos=1.7000,-0.3354 rot=48.190
      +SpriteRenderer sprite=@cord
      +Rigidbody bodyType=Dynamic linearDrag=1 angularDrag=1
      +BoxCollider size=0.3,0.05 isTrigger=true
      +HingeJoint anchor=-0.15,0 connectedBody={"object":"Model/8"}
    10 pos=1.9000,-0.1118 rot=48.190
      +SpriteRenderer sprite=@cord
      +Rigidbody bodyType=Dynamic linearDrag=1 angularDrag=1
      +BoxCollider size=0.3,0.05 isTrigger=true
      +HingeJoint anchor=-0.15,0 connectedBody={"object":"Model/9"}
      # Left free for the hair dryer's cord point.
      +HingeJoint anchor=0.15,0
