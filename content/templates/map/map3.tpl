!bundle prefabs/map/map3
# Place 3: a shop. Items of a first visit are the placeholders under SceneLayer/Item, named by their
# configuration id at the spot where they start; a child named "id,node,attachType" starts attached.
!sprite places/shop scale=0.5
Map3
  SceneLayer
    Item
      shoes1 pos=3,-3.2
      shoes2 pos=4.2,-3.2
      tops3 pos=9.5,-3.2
      pants1 pos=11,-3.2
      counter pos=17,-3.2
        "bread,front,1" pos=-1,1.14
        "cheese,front,1" pos=0,1.14
        "milk,front,1" pos=1.2,1.14
      table pos=23,-3.2
        "banana,front,1" pos=-0.6,1.2
        "cupcake,front,1" pos=0.6,1.2
      shelf pos=28,-3.2
        "apple,front,1" pos=-0.4,1.62
        "pants4,front,1" pos=0,0.88
        "shoes3,front,1" pos=0,0.16
      bin pos=31,-3.2
    Audio
    Texture
      Background pos=16,0
        +SpriteRenderer sprite=@shop
    Border pos=32,0
  DistLayer
    Item
  Ground layer=8
    +BoxCollider size=40,1.92 offset=16,-4.16
