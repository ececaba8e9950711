!bundle prefabs/model/mirror
!sprite items/mirror pivot=0.5,0
mirror layer=9
  Model layer=9
    +BoxCollider size=auto
    +SpriteRenderer sprite=@mirror
