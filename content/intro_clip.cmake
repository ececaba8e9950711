# Makes one intro clip from the title card: a short zoom with a fade in and out, no sound.
# Encoded single-threaded with bit-exact flags so the same card always gives the same file.
set(tmp ${OUT}.tmp.mp4)
execute_process(
  COMMAND ${FFMPEG} -hide_banner -loglevel error -y -loop 1 -framerate 25 -i ${IN}
          -vf "scale=${W}:${H},zoompan=z='1+0.0008*on':x='iw/2-(iw/zoom/2)':y='ih/2-(ih/zoom/2)':d=1:s=${W}x${H}:fps=25,fade=t=in:st=0:d=0.4,fade=t=out:st=2.1:d=0.4,format=yuv420p"
          -t 2.5 -c:v libx264 -preset veryfast -crf 26 -threads 1 -x264-params threads=1:sliced-threads=0
          -map_metadata -1 -fflags +bitexact -flags:v +bitexact -movflags +faststart ${tmp}
  RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "content error: ffmpeg could not make ${OUT}")
endif()
file(COPY_FILE ${tmp} ${OUT} ONLY_IF_DIFFERENT)
file(REMOVE ${tmp})
