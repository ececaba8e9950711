!bundle prefabs/model/dynamo
!sprite items/makers/dynamo pivot=0.5,0
!sprite items/makers/dynamo_wheel
!sprite items/makers/dynamo_pointer pivot=0.5,0
!sprite items/makers/dynamo_liquid
!sprite items/water_stream pivot=0.5,1
# A crank dynamo: turn the wheel and the liquid in its window changes colour; a cup under the tap fills.
dynamo layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@dynamo
    Wheel pos=0.35,1.1,-0.0002
      +SpriteRenderer sprite=@dynamo_wheel
    Pointer pos=-0.4,1.2,-0.0002
      +SpriteRenderer sprite=@dynamo_pointer
    Liquid pos=-0.4,0.7,-0.0001
      +SpriteRenderer sprite=@dynamo_liquid color=0.32,0.86,0.71,1
    WaterOutlet pos=0.8,0.3
      +BoxCollider size=0.5,0.5 isTrigger=true
    Water active=false pos=0.8,0.55,-0.0001
      +SpriteRenderer sprite=@water_stream
