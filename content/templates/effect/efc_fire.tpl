!bundle assets/effect/efc_fire
# Flames licking upwards; loops.
!sprite effects/flame scale=0.5
efc_fire
  Particles
    +ParticleSystem sprite=@flame loop=true duration=1 rate=14 lifetime=0.7 speed=0.8 direction=90 spread=25 size=0.35 gravity=-0.03 startColor=1,1,1,1 startColor2=1,0.8,0.6,1 endAlpha=0 maxParticles=16
