!bundle prefabs/model/popcorncup
!sprite items/stalls/popcorncup pivot=0.5,0
!sprite items/stalls/popcorncup_full pivot=0.5,0
# A popcorn cup: drag it to popcorn to fill it.
popcorncup layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@popcorncup
    Popcorn pos=0,0.55,-0.0001 active=false
      +SpriteRenderer sprite=@popcorncup_full
