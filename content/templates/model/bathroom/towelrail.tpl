!bundle prefabs/model/towelrail
!sprite items/bathroom/towelrail pivot=0.5,0
towelrail layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@towelrail
    # A towel dropped on the bar hangs over it.
    Platform layer=11
      +BoxCollider size=1.1,0.5 offset=0,0.35 isTrigger=true
      Surface layer=10 pos=0,0.2
        +BoxCollider size=1.1,0.06 offset=0,-0.03
