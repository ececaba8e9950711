!bundle prefabs/model/wallpaper
# A framed piece of wallpaper: the arrows "BtnLeft" and "BtnRight" step its background ("BG", sprites
# "0" to "2") round and round.
!sprite items/home/wallpaper_frame pivot=0.5,0
!sprite items/home/wallpaper_0 pivot=0.5,0 as=0
!sprite items/home/wallpaper_1 pivot=0.5,0 as=1
!sprite items/home/wallpaper_2 pivot=0.5,0 as=2
!sprite items/home/arrow_left
!atlas walls 0 1 2
wallpaper layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@wallpaper_frame
    BG pos=0,0.1,0.0001
      +SpriteRenderer sprite=@0
      +SpriteAssets data=@walls!atlas
    BtnLeft pos=-1.75,0.1,-0.0002 scale=1.3,1.3
      +BoxCollider size=0.8,0.8
      Up
        +SpriteRenderer sprite=@assets/sprite/kit:btn_up color=1,0.7,0.3,1
      Down active=false
        +SpriteRenderer sprite=@assets/sprite/kit:btn_down color=1,0.7,0.3,1
      Arrow pos=0,0.04,-0.0001
        +SpriteRenderer sprite=@arrow_left
    BtnRight pos=1.75,0.1,-0.0002 scale=1.3,1.3
      +BoxCollider size=0.8,0.8
      Up
        +SpriteRenderer sprite=@assets/sprite/kit:btn_up color=1,0.7,0.3,1
      Down active=false
        +SpriteRenderer sprite=@assets/sprite/kit:btn_down color=1,0.7,0.3,1
      Arrow pos=0,0.04,-0.0001 rot=180
        +SpriteRenderer sprite=@arrow_left
