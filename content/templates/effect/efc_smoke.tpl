!bundle assets/effect/efc_smoke
# Grey smoke rising and spreading; loops until its item stops it.
!sprite effects/puff scale=0.5
efc_smoke
  Particles
    +ParticleSystem sprite=@puff loop=true duration=1 rate=8 lifetime=1.8 speed=0.6 direction=90 spread=30 size=0.45 gravity=-0.02 startColor=0.55,0.55,0.6,0.9 startColor2=0.75,0.75,0.8,0.8 endAlpha=0 maxParticles=24
