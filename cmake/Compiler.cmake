set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# Records are filled with designated initializers that leave the other members at their defaults.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers)
# The economy's formulas must round the same way on every processor.
add_compile_options(-ffp-contract=off)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  # GCC 12 sees overlapping copies in plain string concatenation.
  add_compile_options(-Wno-restrict)
endif()
add_compile_definitions(PELLMOOR_VERSION="${PROJECT_VERSION}")
include_directories(${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tools)

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env
      CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

# A frame's code lies together, in the order the frame first runs it, rather than spread over the
# program among code that a frame never runs: a frame that starts with a cold cache then waits for
# fewer lines and pages of code. tools/bench/order_frame_code.sh writes the order.
set(PELLMOOR_CODE_ORDER ${PROJECT_SOURCE_DIR}/cmake/frame_code_order.txt)
add_compile_options(-ffunction-sections)
find_program(LLD ld.lld)
if(LLD)
  add_link_options(-fuse-ld=lld "LINKER:--symbol-ordering-file=${PELLMOOR_CODE_ORDER}"
                   LINKER:--no-warn-symbol-ordering)
endif()
