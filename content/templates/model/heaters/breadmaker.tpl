!bundle prefabs/model/breadmaker
!sprite items/heaters/breadmaker pivot=0.5,0
breadmaker layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@breadmaker
    # The slot: bread sits low in it while it toasts and pops up when done.
    Platform layer=11
      +BoxCollider size=0.8,0.7 offset=0,0.7 isTrigger=true
      Surface layer=10 pos=0,0.35
        +BoxCollider size=0.8,0.06 offset=0,-0.03
    Efc pos=0,0.8
