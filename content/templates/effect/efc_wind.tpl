!bundle assets/effect/efc_wind
# Gusts of air blown to the right (a fan, a hair dryer); loops.
!sprite effects/swirl scale=0.5
efc_wind
  Particles
    +ParticleSystem sprite=@swirl loop=true duration=1 rate=6 lifetime=0.8 speed=1.8 direction=0 spread=15 size=0.4 startColor=1,1,1,0.9 startColor2=0.85,0.95,1,0.8 endAlpha=0 maxParticles=10
