!bundle assets/effect/efc_water_spray
# Water drops sprayed sideways in a fan that falls; loops (a shower, a hose, a washer).
!sprite effects/drop scale=0.5
efc_water_spray
  Particles
    +ParticleSystem sprite=@drop loop=true duration=0.5 rate=30 lifetime=0.8 speed=2.5 direction=0 spread=40 size=0.12 gravity=0.25 startColor=1,1,1,1 startColor2=0.8,0.9,1,1 endAlpha=0.3 maxParticles=32
