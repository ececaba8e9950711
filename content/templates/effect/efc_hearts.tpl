!bundle assets/effect/efc_hearts
# A handful of pink hearts rising from a happy character or pet; runs once.
!sprite effects/heart scale=0.5
efc_hearts
  Particles
    +ParticleSystem sprite=@heart loop=false duration=0.6 rate=8 burst=4 lifetime=1.2 speed=0.9 direction=90 spread=60 size=0.26 gravity=-0.02 startColor=1,0.45,0.65,1 startColor2=1,0.65,0.8,1 endAlpha=0 maxParticles=10
