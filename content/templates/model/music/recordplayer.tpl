!bundle prefabs/model/recordplayer
!sprite items/music/recordplayer pivot=0.5,0
recordplayer layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@recordplayer
    # The turntable: a record put here starts the music.
    Platform layer=11
      +BoxCollider size=1.0,0.5 offset=-0.15,0.8 isTrigger=true
      Surface layer=10 pos=-0.15,0.58
        +BoxCollider size=1.0,0.06 offset=0,-0.03
    DragEfc pos=0.3,1.0,-0.0004
