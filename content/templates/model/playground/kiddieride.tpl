!bundle prefabs/model/kiddieride
!sprite items/playground/kiddieride_* pivot=0.5,0
# A spring horse: the horse (the front mask) and its rider bounce on the spring.
kiddieride layer=9
  Model layer=9
    +BoxCollider size=1.4,1.4 offset=0,0.7
    +SpriteRenderer sprite=@kiddieride_base
    Spring pos=0,0.12
      +SpriteRenderer sprite=@kiddieride_spring
    Front pos=0,0.6,-0.0001
      +SpriteRenderer sprite=@kiddieride_horse
    SitPoint pos=0,1.2
