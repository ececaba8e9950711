!bundle assets/effect/efc_bubbles
# Soap bubbles drifting up; loops.
!sprite effects/bubble scale=0.5
efc_bubbles
  Particles
    +ParticleSystem sprite=@bubble loop=true duration=1 rate=6 lifetime=2 speed=0.4 direction=90 spread=60 size=0.22 gravity=-0.01 startColor=1,1,1,1 startColor2=1,0.9,1,1 endAlpha=0.2 maxParticles=20
