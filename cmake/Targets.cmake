# How libraries and tests are declared. Sources are found by folder, so a new file needs no edit here.

include(GoogleTest)

# The complete resource folder that the build puts together beside bin/.
set(SARELUNE_RESOURCES ${PROJECT_BINARY_DIR}/resources)

function(sarelune_sources result)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB sources CONFIGURE_DEPENDS ${patterns})
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# sarelune_library(NAME FOLDERS folder... [USES library...])
function(sarelune_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "FOLDERS;USES")
    sarelune_sources(sources ${arg_FOLDERS})
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC fmt::fmt nlohmann_json::nlohmann_json ${arg_USES})
endfunction()

# sarelune_program(NAME SOURCES file... USES library...)
# A program that needs the resource folder beside bin/.
function(sarelune_program name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;USES")
    add_executable(${name} ${arg_SOURCES})
    target_link_libraries(${name} PRIVATE ${arg_USES})
    add_dependencies(${name} sarelune_resources)
endfunction()

# sarelune_tests(NAME FOLDERS folder... [USES library...] [NEEDS target...])
# Test programs go to tests/ beside bin/, so they find the resources as the game does: at ../resources.
function(sarelune_tests name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "FOLDERS;USES;NEEDS")
    sarelune_sources(sources ${arg_FOLDERS})
    add_executable(${name} ${sources})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests)
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    # Test bodies are slow to optimise and gain nothing from it.
    target_compile_options(${name} PRIVATE -O0)
    target_link_libraries(${name} PRIVATE GTest::gmock GTest::gtest_main ${arg_USES})
    if(arg_NEEDS)
        add_dependencies(${name} ${arg_NEEDS})
    endif()
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
endfunction()
