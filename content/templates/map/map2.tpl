!bundle prefabs/map/map2
# Place 2: a hair salon. Items of a first visit are the placeholders under SceneLayer/Item, named by their
# configuration id at the spot where they start; a child named "id,node,attachType" starts attached.
!sprite places/salon scale=0.5
!sprite places/salon_more scale=0.5
Map2
  SceneLayer
    Item
      hanger pos=3,1.92
        "tops1,front,2" pos=0,0.96
      salonchair pos=8,1.92
      comb pos=11.5,1.92
      salonchair pos=16,1.92
      hat pos=19.5,1.92
      stool pos=21.6,1.92
      salonchair pos=24,1.92
      lamp pos=26.3,1.92
      hanger pos=28.5,1.92
        "tops5,front,2" pos=0,0.96
      # The hair dryer hangs on its hook; its cord runs from the socket two units to the left.
      hook pos=13.5,3.62
        "hairdryer,front,2" pos=0.1,0.08
      cord pos=11.56,3.72
      bin pos=30.2,1.92
      glasses pos=4.9,1.92
      beanie pos=6.0,1.92
      # Each family keeps its placements in a file of its own: salon/<family>.txt, read in name order.
      !include salon/*.txt
    Audio
    Texture
      Background pos=16,5.12
        +SpriteRenderer sprite=@salon
      Background2 pos=48,5.12
        +SpriteRenderer sprite=@salon_more
    Border pos=64,0
  DistLayer
    Item
  Ground layer=8
    +BoxCollider size=72,1.92 offset=32,0.96
