!bundle prefabs/map/map1
# Place 1: a home. Items of a first visit are the placeholders under SceneLayer/Item, named by their
# configuration id at the spot where they start; a child named "id,node,attachType" starts attached.
!sprite places/home scale=0.5
!sprite places/home_more scale=0.5
Map1
  SceneLayer
    Item
      bin pos=2.5,1.92
      sofa pos=6,1.92
      table pos=13.5,1.92
        "apple,front,1" pos=-0.5,1.2
        "cup,front,1" pos=0.7,1.2
      shelf pos=20,1.92
        "plant,front,1" pos=-0.4,1.62
        "ball,front,1" pos=0.4,0.88
        "hat,front,1" pos=0,0.16
      lamp pos=23.5,1.92
      bed pos=28,1.92
      cupcake pos=9.5,1.92
      basket pos=8.1,1.92
        "apple,front,1" pos=0,0.5
      cupboard pos=25.6,1.92
        "milk,front,1" pos=-0.3,0.94
      lampswitch pos=22.3,3.52
      nightlight pos=30.8,1.92
      teddy pos=11.3,1.92
      handbag pos=17.2,1.92
      # Each family keeps its placements in a file of its own: home/<family>.txt, read in name order.
      !include home/*.txt
    Audio
    Texture
      Background pos=16,5.12
        +SpriteRenderer sprite=@home shader=Sprites/Lit
      Background2 pos=48,5.12
        +SpriteRenderer sprite=@home_more shader=Sprites/Lit
      Background3 pos=80,5.12
        +SpriteRenderer sprite=@home_more shader=Sprites/Lit
      Background4 pos=112,5.12
        +SpriteRenderer sprite=@home_more shader=Sprites/Lit
      Background5 pos=144,5.12
        +SpriteRenderer sprite=@home_more shader=Sprites/Lit
      Background6 pos=176,5.12
        +SpriteRenderer sprite=@home_more shader=Sprites/Lit
      Background7 pos=208,5.12
        +SpriteRenderer sprite=@home_more shader=Sprites/Lit
    Border pos=224,0
  DistLayer
    Item
  Ground layer=8
    +BoxCollider size=232,1.92 offset=112,0.96
