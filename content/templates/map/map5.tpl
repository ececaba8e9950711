!bundle prefabs/map/map5
# Place 5: a clinic. Items of a first visit are the placeholders under SceneLayer/Item, named by their
# configuration id at the spot where they start; a child named "id,node,attachType" starts attached.
!sprite places/clinic scale=0.5
!sprite places/clinic_more scale=0.5
Map5
  SceneLayer
    Item
      lamp pos=3.5,1.92
      clinicbed pos=7,1.92
      table pos=14,1.92
        "medkit,front,1" pos=-0.5,1.2
        "bandage,front,1" pos=0.6,1.2
      chair pos=18,1.92
      cup pos=20.5,1.92
      poison pos=22.5,1.92
      pill pos=23.5,1.92
      clinicbed pos=26,1.92
      curtain pos=10.5,4.72
      bin pos=30.2,1.92
      # Each family keeps its placements in a file of its own: clinic/<family>.txt, read in name order.
      !include clinic/*.txt
    Audio
    Texture
      Background pos=16,5.12
        +SpriteRenderer sprite=@clinic
      Background2 pos=48,5.12
        +SpriteRenderer sprite=@clinic_more
      Background3 pos=80,5.12
        +SpriteRenderer sprite=@clinic_more
      Background4 pos=112,5.12
        +SpriteRenderer sprite=@clinic_more
      Background5 pos=144,5.12
        +SpriteRenderer sprite=@clinic_more
      Background6 pos=176,5.12
        +SpriteRenderer sprite=@clinic_more
    Border pos=192,0
  DistLayer
    Item
  Ground layer=8
    +BoxCollider size=200,1.92 offset=96,0.96
