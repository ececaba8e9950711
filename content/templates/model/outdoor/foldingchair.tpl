!bundle prefabs/model/foldingchair
!sprite items/outdoor/chair_open pivot=0.5,0
!sprite items/outdoor/chair_closed pivot=0.5,0
foldingchair layer=9
  Model layer=9
    +BoxCollider size=0.9,1.2 offset=0,0.6
    +SpriteRenderer
    SitPoint pos=0,0.6
    Open
      +BoxCollider size=0.9,1.2 offset=0,0.6 isTrigger=true
      +SpriteRenderer sprite=@chair_open
    Close active=false
      +BoxCollider size=0.3,1.3 offset=0,0.65 isTrigger=true
      +SpriteRenderer sprite=@chair_closed
