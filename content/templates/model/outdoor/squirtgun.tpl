!bundle prefabs/model/squirtgun
!sprite items/outdoor/squirtgun pivot=0.5,0
squirtgun layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@squirtgun
    # The spray leaves the muzzle to the right.
    DragEfc pos=0.42,0.25
