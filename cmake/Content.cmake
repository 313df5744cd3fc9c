# Debian's Python modules belong to this interpreter, which may not be the first on the PATH.
find_program(BRIMBALU_PYTHON python3 HINTS /usr/bin REQUIRED)

set(BRIMBALU_ASSETS ${PROJECT_BINARY_DIR}/assets)

# brimbalu_content(name OUT folder SOURCES folder...)
#
# The content compiler keeps track of what changed, so the target always runs it.
function(brimbalu_content name)
    cmake_parse_arguments(ARG "" "OUT" "SOURCES" ${ARGN})
    list(TRANSFORM ARG_SOURCES PREPEND --source=)
    add_custom_target(${name} ALL
        COMMAND ${BRIMBALU_PYTHON} ${PROJECT_SOURCE_DIR}/tools/content/build.py ${ARG_SOURCES} --out=${ARG_OUT}
        COMMENT "Compiling ${name}"
        VERBATIM)
endfunction()

brimbalu_content(content OUT ${BRIMBALU_ASSETS} SOURCES ${PROJECT_SOURCE_DIR}/content)

add_custom_target(test_content)

# brimbalu_test_content(name folder...)
#
# Content for tests alone, which find it as support::testAssets(name).
function(brimbalu_test_content name)
    list(TRANSFORM ARGN PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/ REGEX "^[^/]")
    brimbalu_content(${name}_content OUT ${PROJECT_BINARY_DIR}/test-assets/${name} SOURCES ${ARGN})
    add_dependencies(test_content ${name}_content)
endfunction()
