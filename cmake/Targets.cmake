# Every .cpp file in and below the given folders.
function(brimbalu_sources result)
    list(TRANSFORM ARGN APPEND /*.cpp)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARGN})
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# brimbalu_library(name FOLDERS folder... [USES library...] [PRIVATE library...])
#
# A library offers its headers under their path from the root, or from Classes/, through links in the build
# tree. Only those who use it get these on their include path, so a wrong include fails the build.
function(brimbalu_library name)
    cmake_parse_arguments(ARG "" "" "FOLDERS;USES;PRIVATE" ${ARGN})
    set(includes ${PROJECT_BINARY_DIR}/include/${name})
    foreach(folder ${ARG_FOLDERS})
        get_filename_component(folder ${folder} ABSOLUTE)
        file(RELATIVE_PATH path ${PROJECT_SOURCE_DIR} ${folder})
        string(REGEX REPLACE "^Classes/" "" path ${path})
        get_filename_component(parent ${includes}/${path} DIRECTORY)
        file(MAKE_DIRECTORY ${parent})
        file(CREATE_LINK ${folder} ${includes}/${path} SYMBOLIC)
    endforeach()

    brimbalu_sources(sources ${ARG_FOLDERS})
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${includes})
    target_link_libraries(${name} PUBLIC ${ARG_USES} PRIVATE ${ARG_PRIVATE})
endfunction()

# The game and its tools, without the tests.
add_custom_target(programs)

# brimbalu_program(name FOLDERS folder... USES library... [TEST])
function(brimbalu_program name)
    cmake_parse_arguments(ARG "TEST" "" "FOLDERS;USES" ${ARGN})
    brimbalu_sources(sources ${ARG_FOLDERS})
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${ARG_USES})
    if(NOT ARG_TEST)
        add_dependencies(programs ${name})
    endif()
endfunction()

# brimbalu_test(name FOLDERS folder... USES library... [CONTENT test content...])
#
# CTest gives every test a process of its own, because the managers are process-wide. The tests carry
# their program's name as a label: `ctest -L board_tests`.
function(brimbalu_test name)
    cmake_parse_arguments(ARG "" "" "FOLDERS;USES;CONTENT" ${ARGN})
    brimbalu_program(${name} TEST FOLDERS ${ARG_FOLDERS} USES ${ARG_USES} test_support GTest::gmock GTest::gtest_main)
    list(TRANSFORM ARG_CONTENT APPEND _content)
    add_dependencies(${name} content ${ARG_CONTENT})
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
        PROPERTIES TIMEOUT 900 LABELS ${name})
endfunction()
