# The mascot's sounds are synthesised by our own script (tools/sounds) at
# build time into SoundsV3/ (WAV clips and loops, with the catalogue
# sounds.json), which goes into the resources beside every program.
# Python's standard library is all it needs.

find_program(NV_SOUNDS_PYTHON NAMES python3 PATHS /usr/bin NO_DEFAULT_PATH)
if(NOT NV_SOUNDS_PYTHON)
  find_program(NV_SOUNDS_PYTHON python3)
endif()

if(NV_SOUNDS_PYTHON)
  set(NV_SOUNDS_STAGE ${CMAKE_BINARY_DIR}/sounds/stage)
  set(NV_SOUNDS_STAMP ${CMAKE_BINARY_DIR}/sounds/made.stamp)
  set(_nv_sound_catalog ${PROJECT_SOURCE_DIR}/resources/SoundsV3/sounds.json)
  add_custom_command(OUTPUT ${NV_SOUNDS_STAMP}
    COMMAND ${NV_SOUNDS_PYTHON} -B ${PROJECT_SOURCE_DIR}/tools/sounds/make_sounds.py
            --out ${NV_SOUNDS_STAGE} --catalog ${_nv_sound_catalog} --stamp ${NV_SOUNDS_STAMP}
    DEPENDS ${PROJECT_SOURCE_DIR}/tools/sounds/make_sounds.py ${_nv_sound_catalog}
    COMMENT "Making the mascot's sounds"
    VERBATIM)
  add_custom_target(nv_sounds DEPENDS ${NV_SOUNDS_STAMP})
  nv_built_stage(sounds nv_sounds ${NV_SOUNDS_STAGE} ${NV_SOUNDS_STAMP} SoundsV3)
else()
  message(WARNING "No python3 to make the mascot's sounds; every sound is silent at run time.")
endif()
