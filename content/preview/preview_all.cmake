# Draws every level and view template of the content folder into OUT/<name>.png.
set(bundles prefabs/map/map1 prefabs/map/map2 prefabs/map/map3 prefabs/map/map4 prefabs/map/map5 prefabs/map/map6
            prefabs/ui/loadingview prefabs/ui/mainview prefabs/ui/mapview prefabs/ui/gameview prefabs/ui/messageview
            prefabs/ui/promoview prefabs/ui/validationview prefabs/ui/splashview prefabs/ui/maintestview)
foreach(bundle IN LISTS bundles)
  get_filename_component(name ${bundle} NAME)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 ${PREVIEW} ${CONTENT} ${bundle} ${OUT}/${name}.png
                  RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "preview of ${bundle} failed")
  endif()
endforeach()
