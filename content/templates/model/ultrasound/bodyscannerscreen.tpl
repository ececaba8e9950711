!bundle prefabs/model/bodyscannerscreen
!sprite items/ultrasound/imaging_screen pivot=0.5,0
!sprite items/ultrasound/stomach
!sprite items/ultrasound/path
!sprite effects/bubble scale=0.5
bodyscannerscreen layer=9
  Model layer=9
    +BoxCollider size=2.9,2.7 offset=0,1.35
    Frame pos=0,0,0.0001 scale=1.22,1.22
      +SpriteRenderer sprite=@imaging_screen
    Displayer pos=0,1.48
      # Game 1: the stomach; its contents drain as a swallowed pill dissolves.
      Game1 active=false scale=0.8,0.8
        Stomach pos=0,-0.25,-0.00002
          +SpriteRenderer sprite=@stomach
        WaterFill pos=0.05,-1.04 scale=2.4,3
          +SpriteRenderer sprite=@assets/sprite/kit:liquid shader=Sprites/FillLit color=0.55,0.85,0.45,1
        WaterLine pos=0.05,0.46,-0.00001
        Pill pos=0,0.1,-0.00003 scale=1,1
          +SpriteRenderer
        PillEfc active=false pos=0,-0.3,-0.00004
          +ParticleSystem sprite=@bubble loop=false duration=1 rate=8 lifetime=1.2 speed=0.4 direction=90 spread=70 size=0.14 gravity=-0.01 startColor=1,1,1,1 startColor2=0.8,1,0.8,1 endAlpha=0.2 maxParticles=20
      # Game 2: a marker travels the winding path after every meal.
      Game2 active=false scale=0.6,0.6
        Path pos=0,0,-0.00001
          +SpriteRenderer sprite=@path
        Anim pos=0,0,-0.00002
          Copy active=false scale=1.2,1.2
            +SpriteRenderer sprite=@assets/sprite/kit:light_on color=1,0.85,0.2,1
