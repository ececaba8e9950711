!bundle assets/effect/efc_spray_left
# Fine drops sprayed to the left in a narrow fan (a hose nozzle, a paint spray that tints them); loops.
!sprite effects/mist scale=0.5
efc_spray_left
  Particles
    +ParticleSystem sprite=@mist loop=true duration=0.5 rate=36 lifetime=0.7 speed=3 direction=180 spread=30 size=0.14 gravity=0.15 startColor=0.55,0.8,1,1 startColor2=0.8,0.92,1,1 endAlpha=0.3 maxParticles=32
