# The mascot pictures are drawn by our own generator (tools/pictures) at build
# time: SVG composed from shared parts, rendered by rsvg-convert, finished with
# Pillow into ImagesV3/ (PNG and manifest.json) and MoodsV3/ (WebP). The stage
# goes into the resources beside every program (nv_built_stage).
#
# Needs librsvg2-bin and python3-pil (scripts/setup.sh installs both). Without
# them the build still works and the pictures are missing at run time.

find_program(NV_RSVG_CONVERT rsvg-convert)
# Debian's interpreter, where Debian's Pillow lives (not a user's own python3).
find_program(NV_PICTURES_PYTHON NAMES python3 PATHS /usr/bin NO_DEFAULT_PATH)
if(NOT NV_PICTURES_PYTHON)
  find_program(NV_PICTURES_PYTHON python3)
endif()

set(NV_PICTURES_STAGE ${CMAKE_BINARY_DIR}/pictures/stage)
set(NV_PICTURES_STAMP ${CMAKE_BINARY_DIR}/pictures/rendered.stamp)
set(_nv_pictures_ok FALSE)
if(NV_RSVG_CONVERT AND NV_PICTURES_PYTHON)
  execute_process(COMMAND ${NV_PICTURES_PYTHON} -c "from PIL import features; assert features.check('webp')"
                  RESULT_VARIABLE _nv_pil OUTPUT_QUIET ERROR_QUIET)
  if(_nv_pil EQUAL 0)
    set(_nv_pictures_ok TRUE)
  endif()
endif()

if(_nv_pictures_ok)
  file(GLOB _nv_picture_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tools/pictures/*.py)
  set(_nv_mood_table ${PROJECT_SOURCE_DIR}/resources/MoodsV3/widget-moods.json)
  add_custom_command(OUTPUT ${NV_PICTURES_STAMP}
    COMMAND ${NV_PICTURES_PYTHON} ${PROJECT_SOURCE_DIR}/tools/pictures/render_pictures.py
            --out ${NV_PICTURES_STAGE} --cache ${CMAKE_BINARY_DIR}/pictures/cache
            --moods ${_nv_mood_table} --rsvg ${NV_RSVG_CONVERT} --jobs 2 --stamp ${NV_PICTURES_STAMP}
    DEPENDS ${_nv_picture_sources} ${_nv_mood_table}
    COMMENT "Drawing the mascot pictures"
    VERBATIM)
  add_custom_target(nv_pictures DEPENDS ${NV_PICTURES_STAMP})
  nv_built_stage(pictures nv_pictures ${NV_PICTURES_STAGE} ${NV_PICTURES_STAMP} ImagesV3 MoodsV3)
else()
  message(WARNING "The mascot pictures cannot be drawn (needs rsvg-convert and Python's Pillow with WebP); "
                  "run scripts/setup.sh. Until then every picture is missing at run time.")
endif()
