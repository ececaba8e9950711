!bundle prefabs/map/map6
# Place 6: a beach. Items of a first visit are the placeholders under SceneLayer/Item, named by their
# configuration id at the spot where they start; a child named "id,node,attachType" starts attached.
!sprite places/beach scale=0.5
Map6
  SceneLayer
    Item
      umbrella pos=7,-3.2
      sandcastle pos=13,-3.2
      bucket pos=16.5,-3.2
      ball pos=20,-3.2
      smoothie pos=23,-3.2
      banana pos=24,-3.2
      shoes4 pos=27,-3.2
      pants2 pos=29,-3.2
    Audio
    Texture
      Background pos=16,0
        +SpriteRenderer sprite=@beach
    Border pos=32,0
  DistLayer
    Item
  Ground layer=8
    +BoxCollider size=40,1.92 offset=16,-4.16
