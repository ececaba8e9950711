!bundle assets/effect/efc_steam
# White steam curling up from something hot; loops.
!sprite effects/puff scale=0.5
efc_steam
  Particles
    +ParticleSystem sprite=@puff loop=true duration=1 rate=10 lifetime=1.2 speed=0.5 direction=90 spread=20 size=0.3 gravity=-0.01 startColor=1,1,1,0.85 startColor2=0.9,0.95,1,0.7 endAlpha=0 maxParticles=20
