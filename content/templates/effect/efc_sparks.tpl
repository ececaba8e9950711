!bundle assets/effect/efc_sparks
# A burst of yellow sparks that fall; runs once.
!sprite effects/spark scale=0.5
efc_sparks
  Particles
    +ParticleSystem sprite=@spark loop=false duration=0.3 rate=0 burst=14 lifetime=0.6 speed=2.2 direction=90 spread=360 size=0.14 gravity=0.3 startColor=1,0.95,0.4,1 startColor2=1,0.7,0.2,1 endAlpha=0 maxParticles=14
