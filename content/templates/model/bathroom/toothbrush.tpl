!bundle prefabs/model/toothbrush
!sprite items/bathroom/toothbrush pivot=0.5,0
toothbrush layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@toothbrush
    # The foam of brushing, at the bristles.
    DragEfc pos=0.4,0.2
