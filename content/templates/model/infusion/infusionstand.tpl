!bundle prefabs/model/infusionstand
!sprite items/infusion/stand pivot=0.5,0
infusionstand layer=9
  Model layer=9
    +BoxCollider size=0.9,3.4 offset=0,1.7
    +SpriteRenderer sprite=@stand
    # The hook: a bag dropped here replaces the one hanging on the point.
    Pipe pos=-0.4,3.2
      +BoxCollider size=0.8,0.8 isTrigger=true
    Point pos=-0.4,3.2,-0.00001
