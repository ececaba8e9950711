!bundle prefabs/map/map5
# Place 5: a clinic. Items of a first visit are the placeholders under SceneLayer/Item, named by their
# configuration id at the spot where they start; a child named "id,node,attachType" starts attached.
!sprite places/clinic scale=0.5
Map5
  SceneLayer
    Item
      clinicbed pos=7,-3.2
      table pos=14,-3.2
        "medkit,front,1" pos=-0.5,1.2
        "bandage,front,1" pos=0.6,1.2
      chair pos=18,-3.2
      cup pos=20.5,-3.2
      clinicbed pos=26,-3.2
      bin pos=31,-3.2
    Audio
    Texture
      Background pos=16,0
        +SpriteRenderer sprite=@clinic
    Border pos=32,0
  DistLayer
    Item
  Ground layer=8
    +BoxCollider size=40,1.92 offset=16,-4.16
