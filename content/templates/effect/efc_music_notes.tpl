!bundle assets/effect/efc_music_notes
# Music notes floating up while something plays; loops.
!sprite effects/note scale=0.5
efc_music_notes
  Particles
    +ParticleSystem sprite=@note loop=true duration=1 rate=3 lifetime=1.6 speed=0.7 direction=90 spread=50 size=0.3 gravity=-0.01 startColor=1,0.5,0.7,1 startColor2=0.5,0.7,1,1 endAlpha=0 maxParticles=8
