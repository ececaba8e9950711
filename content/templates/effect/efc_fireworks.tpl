!bundle assets/effect/efc_fireworks
# Stars bursting in two colours and drifting down; runs once.
!sprite effects/spark scale=0.5
efc_fireworks
  Particles
    +ParticleSystem sprite=@spark loop=false duration=0.5 rate=0 burst=28 lifetime=1.4 speed=3 direction=90 spread=360 size=0.2 gravity=0.12 startColor=1,0.35,0.5,1 startColor2=0.35,0.7,1,1 endAlpha=0 maxParticles=28
