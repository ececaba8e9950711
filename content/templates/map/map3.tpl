!bundle prefabs/map/map3
# Place 3: a shop. Items of a first visit are the placeholders under SceneLayer/Item, named by their
# configuration id at the spot where they start; a child named "id,node,attachType" starts attached.
!sprite places/shop scale=0.5
!sprite places/shop_more scale=0.5
Map3
  SceneLayer
    Item
      shoes1 pos=3,1.92
      shoes2 pos=4.2,1.92
      tops3 pos=9.5,1.92
      pants1 pos=11,1.92
      counter pos=17,1.92
        "bread,front,1" pos=-1,1.14
        "cheese,front,1" pos=0,1.14
        "milk,front,1" pos=1.2,1.14
      table pos=23,1.92
        "banana,front,1" pos=-0.6,1.2
        "cupcake,front,1" pos=0.6,1.2
      shelf pos=28,1.92
        "apple,front,1" pos=-0.4,1.62
        "pants4,front,1" pos=0,0.88
        "shoes3,front,1" pos=0,0.16
      waterdispenser pos=6.5,1.92
      bottle pos=13,1.92
      cashregister pos=14.6,1.92
      gumballmachine pos=20,1.92
      lamp pos=21.5,1.92
      bin pos=30.2,1.92
      watch pos=7.9,1.92
      hanger pos=25.5,1.92
        "pants3,front,2" pos=0,0.96
      # Each family keeps its placements in a file of its own: shop/<family>.txt, read in name order.
      !include shop/*.txt
    Audio
    Texture
      Background pos=16,5.12
        +SpriteRenderer sprite=@shop
      Background2 pos=48,5.12
        +SpriteRenderer sprite=@shop_more
      Background3 pos=80,5.12
        +SpriteRenderer sprite=@shop_more
      Background4 pos=112,5.12
        +SpriteRenderer sprite=@shop_more
      Background5 pos=144,5.12
        +SpriteRenderer sprite=@shop_more
    Border pos=160,0
  DistLayer
    Item
  Ground layer=8
    +BoxCollider size=168,1.92 offset=80,0.96
