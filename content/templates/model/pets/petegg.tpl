!bundle prefabs/model/petegg
!sprite items/pets/petegg pivot=0.5,0
# A spotted pet egg: a chick hatches from it in the incubator.
petegg layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@petegg
