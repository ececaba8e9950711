!bundle prefabs/model/stool
!sprite items/stool pivot=0.5,0
stool layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@stool
    # The seat top: a seated character's origin glides to 0.852 below it.
    SitPoint pos=0,0.8
