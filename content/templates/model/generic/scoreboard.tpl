!bundle prefabs/model/scoreboard
!sprite items/generic/scoreboard pivot=0.5,0
scoreboard layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@scoreboard
    +SpriteAssets data=@assets/sprite/kit:digits!atlas
    Num pos=0,1.12,-0.0001 scale=1.3,1.3
      +SpriteRenderer sprite=@assets/sprite/kit:0 color=1,0.85,0.3,1
