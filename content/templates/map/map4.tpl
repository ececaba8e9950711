!bundle prefabs/map/map4
# Place 4: a park. Items of a first visit are the placeholders under SceneLayer/Item, named by their
# configuration id at the spot where they start; a child named "id,node,attachType" starts attached.
!sprite places/park scale=0.5
Map4
  SceneLayer
    Item
      plant pos=3,-3.2
      bench pos=9,-3.2
      ball pos=15.5,-3.2
      bucket pos=17,-3.2
      bench pos=25,-3.2
        "apple,front,1" pos=-0.5,0.5
        # Noah starts sitting on this bench; the character itself comes from the storage box.
        "Ccharacter7,behind,5" pos=0.4,0.5
      hat pos=29,-3.2
      bin pos=31,-3.2
    Audio
    Texture
      Background pos=16,0
        +SpriteRenderer sprite=@park
    Border pos=32,0
  DistLayer
    Item
  Ground layer=8
    +BoxCollider size=40,1.92 offset=16,-4.16
