!bundle prefabs/map/map2
# Place 2: a hair salon. Items of a first visit are the placeholders under SceneLayer/Item, named by their
# configuration id at the spot where they start; a child named "id,node,attachType" starts attached.
!sprite places/salon scale=0.5
Map2
  SceneLayer
    Item
      hanger pos=3,-3.2
        "tops1,front,2" pos=0,0.96
      salonchair pos=8,-3.2
      comb pos=11.5,-3.2
      salonchair pos=16,-3.2
      hat pos=19.5,-3.2
      salonchair pos=24,-3.2
      hanger pos=28.5,-3.2
        "tops5,front,2" pos=0,0.96
      bin pos=31,-3.2
    Audio
    Texture
      Background pos=16,0
        +SpriteRenderer sprite=@salon
    Border pos=32,0
  DistLayer
    Item
  Ground layer=8
    +BoxCollider size=40,1.92 offset=16,-4.16
