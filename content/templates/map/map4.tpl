!bundle prefabs/map/map4
# Place 4: a park. Items of a first visit are the placeholders under SceneLayer/Item, named by their
# configuration id at the spot where they start; a child named "id,node,attachType" starts attached.
!sprite places/park scale=0.5
!sprite places/park_more scale=0.5
Map4
  SceneLayer
    Item
      plant pos=3,1.92
      bench pos=9,1.92
      ball pos=15.5,1.92
      bucket pos=17,1.92
      bench pos=25,1.92
        "apple,front,1" pos=-0.5,0.5
        # Noah starts sitting on this bench; the character itself comes from the storage box.
        "Ccharacter7,front,5" pos=0.4,-0.352
      hat pos=29,1.92
      ropeswing pos=5.5,1.92
      sign pos=13.8,1.92
      toycar pos=20.5,1.92
      toybox pos=22.3,1.92
      giftbox pos=27.2,1.92
      bin pos=30.2,1.92
      # Each family keeps its placements in a file of its own: park/<family>.txt, read in name order.
      !include park/*.txt
    Audio
    Texture
      Background pos=16,5.12
        +SpriteRenderer sprite=@park
      Background2 pos=48,5.12
        +SpriteRenderer sprite=@park_more
      Background3 pos=80,5.12
        +SpriteRenderer sprite=@park_more
      Background4 pos=112,5.12
        +SpriteRenderer sprite=@park_more
      Background5 pos=144,5.12
        +SpriteRenderer sprite=@park_more
      Background6 pos=176,5.12
        +SpriteRenderer sprite=@park_more
      Background7 pos=208,5.12
        +SpriteRenderer sprite=@park_more
    Border pos=224,0
  DistLayer
    Item
  Ground layer=8
    +BoxCollider size=232,1.92 offset=112,0.96
