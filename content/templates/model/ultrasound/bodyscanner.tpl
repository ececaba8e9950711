!bundle prefabs/model/bodyscanner
!sprite items/ultrasound/scanner_bed pivot=0.5,0
bodyscanner layer=9
  Model layer=9
    +BoxCollider size=3.2,0.9 offset=0,0.5
    +SpriteRenderer sprite=@scanner_bed
    # A character dropped on the bed lies on it, or sits.
    Platform layer=11
      +BoxCollider size=3,0.6 offset=0,1.1 isTrigger=true
      Surface layer=10 pos=0,0.98
        +BoxCollider size=3,0.06 offset=0,-0.03
    SitPoint pos=0,0.98
    LiePoint pos=0.2,1.05
    # The two game buttons on the bed's foot; "Sprite" lights the chosen one.
    BtnGame1 pos=0.95,0.8,-0.00001 scale=1.2,1.2
      +BoxCollider size=0.4,0.4 isTrigger=true
      +SpriteRenderer sprite=@assets/sprite/kit:btn_up color=1,0.56,0.64,1
      Sprite pos=0,0,-0.00001 scale=0.6,0.6
        +SpriteRenderer sprite=@assets/sprite/kit:light_on color=1,0.9,0.3,1
    BtnGame2 pos=1.45,0.8,-0.00001 scale=1.2,1.2
      +BoxCollider size=0.4,0.4 isTrigger=true
      +SpriteRenderer sprite=@assets/sprite/kit:btn_up color=0.5,0.82,1,1
      Sprite pos=0,0,-0.00001 scale=0.6,0.6
        +SpriteRenderer sprite=@assets/sprite/kit:light_on color=1,0.9,0.3,1
