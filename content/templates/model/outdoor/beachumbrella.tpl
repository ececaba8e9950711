!bundle prefabs/model/beachumbrella
!sprite items/outdoor/umbrella_open pivot=0.5,0
!sprite items/outdoor/umbrella_closed pivot=0.5,0
beachumbrella layer=9
  Model layer=9
    +BoxCollider size=0.4,1.5 offset=0,0.75
    Open active=false
      +SpriteRenderer sprite=@umbrella_open
    Close
      +SpriteRenderer sprite=@umbrella_closed
