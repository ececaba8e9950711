!bundle prefabs/map/map1
# Place 1: a home. Items of a first visit are the placeholders under SceneLayer/Item, named by their
# configuration id at the spot where they start; a child named "id,node,attachType" starts attached.
!sprite places/home scale=0.5
Map1
  SceneLayer
    Item
      bin pos=2.5,-3.2
      sofa pos=6,-3.2
      table pos=13.5,-3.2
        "apple,front,1" pos=-0.5,1.2
        "cup,front,1" pos=0.7,1.2
      shelf pos=20,-3.2
        "plant,front,1" pos=-0.4,1.62
        "ball,front,1" pos=0.4,0.88
        "hat,front,1" pos=0,0.16
      lamp pos=23.5,-3.2
      bed pos=28,-3.2
      cupcake pos=9.5,-3.2
    Audio
    Texture
      Background pos=16,0
        +SpriteRenderer sprite=@home
    Border pos=32,0
  DistLayer
    Item
  Ground layer=8
    +BoxCollider size=40,1.92 offset=16,-4.16
