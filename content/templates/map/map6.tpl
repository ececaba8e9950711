!bundle prefabs/map/map6
# Place 6: a beach. Items of a first visit are the placeholders under SceneLayer/Item, named by their
# configuration id at the spot where they start; a child named "id,node,attachType" starts attached.
!sprite places/beach scale=0.5
!sprite places/beach_more scale=0.5
Map6
  SceneLayer
    Item
      umbrella pos=7,1.92
      sunbed pos=2.6,1.92
      sandcastle pos=13,1.92
      bucket pos=16.5,1.92
      ball pos=20,1.92
      smoothie pos=23,1.92
      banana pos=24,1.92
      shoes4 pos=27,1.92
      pants2 pos=29,1.92
      beachbag pos=10,1.92
      # Each family keeps its placements in a file of its own: beach/<family>.txt, read in name order.
      !include beach/*.txt
    Audio
    Texture
      Background pos=16,5.12
        +SpriteRenderer sprite=@beach
      Background2 pos=48,5.12
        +SpriteRenderer sprite=@beach_more
      Background3 pos=80,5.12
        +SpriteRenderer sprite=@beach_more
      Background4 pos=112,5.12
        +SpriteRenderer sprite=@beach_more
      Background5 pos=144,5.12
        +SpriteRenderer sprite=@beach_more
    Border pos=160,0
  DistLayer
    Item
  Ground layer=8
    +BoxCollider size=168,1.92 offset=80,0.96
