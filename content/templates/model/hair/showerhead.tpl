!bundle prefabs/model/showerhead
!sprite items/hair/showerhead pivot=0.5,0
showerhead layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@showerhead
