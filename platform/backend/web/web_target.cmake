# The web game: the engine, the game and this backend compiled to WebAssembly, with the page
# that hosts it. Included by the root CMakeLists.txt when configured with emcmake cmake.
# Everything a player downloads is staged in ${CMAKE_BINARY_DIR}/site, ready to serve
# (tools/web/build_web.sh configures and builds it; ./play.sh serves it).

set(WEB_DIR ${CMAKE_CURRENT_LIST_DIR})
option(GAME_WEB_PROFILE "Keep function names in the site's wasm, to profile it" OFF)
set(WEB_SITE_DIR ${CMAKE_BINARY_DIR}/site)

# Size first: the whole game is one download on a phone network. Every library of the build
# is compiled for size, with link-time optimisation, without exceptions (nothing catches
# them on this toolchain: errors are logged, not thrown) and without run-time type
# information (components name their own types: platform/engine/component_type.hpp).
set(WEB_COMPILE_OPTIONS -Oz -flto -fno-exceptions -fno-rtti)
get_property(web_existing_targets DIRECTORY PROPERTY BUILDSYSTEM_TARGETS)
foreach(web_existing ${web_existing_targets})
    get_target_property(web_existing_type ${web_existing} TYPE)
    if(web_existing_type MATCHES "STATIC_LIBRARY|OBJECT_LIBRARY|EXECUTABLE")
        target_compile_options(${web_existing} PRIVATE ${WEB_COMPILE_OPTIONS})
    endif()
endforeach()

file(GLOB WEB_SOURCES CONFIGURE_DEPENDS ${WEB_DIR}/*.cpp)
# The program: the game's entry point and this backend.
add_executable(game_web ${WEB_SOURCES} ${CMAKE_SOURCE_DIR}/app/web_main.cpp)
target_compile_options(game_web PRIVATE ${WEB_COMPILE_OPTIONS})
target_link_libraries(game_web PRIVATE game platform)
set_target_properties(game_web PROPERTIES
    OUTPUT_NAME game
    SUFFIX .js
    # The link's files are not served as they are: stage_site.cmake minifies the glue and splits
    # the wasm (split_wasm.py) into the site.
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/link)
target_link_options(game_web PRIVATE
    -Oz -flto
    # Once more after the usual size passes, on the code flattened and its branches rebuilt:
    # 2 KB less gzipped.
    -sBINARYEN_EXTRA_PASSES=--flatten,--rereloop,-Oz,-Oz
    --js-library=${WEB_DIR}/web_bridge.js
    # An ES module factory (createGame) that the page imports once its loading bar is up; the
    # page fetches the wasm itself to show progress and passes the bytes in.
    -sMODULARIZE=1 -sEXPORT_ES6=1 -sEXPORT_NAME=createGame -sENVIRONMENT=web
    -sINCOMING_MODULE_JS_API=wasmBinary,print,printErr,loadSplitModule
    -sEXPORTED_FUNCTIONS=_main,_malloc,_free
    # Nothing evaluated at run time, so the page's Content-Security-Policy can forbid it.
    -sDYNAMIC_EXECUTION=0
    -sFILESYSTEM=0 -sSUPPORT_LONGJMP=0 -sMALLOC=emmalloc -sTEXTDECODER=2
    -sALLOW_MEMORY_GROWTH=1 -sTOTAL_STACK=1MB
    # The page loads first only the code a new player's first visit runs; the rest comes while
    # the player looks at the first screen. The link writes the whole program with its
    # function names (game.wasm.orig), to be split, and game.wasm made to record which
    # functions run (tools/web/record_first_visit.sh). Players get no names.
    -sSPLIT_MODULE=1 -Wno-experimental --profiling-funcs
    -sMIN_CHROME_VERSION=85 -sMIN_FIREFOX_VERSION=79 -sMIN_SAFARI_VERSION=140000
    # No debug sections in what players download, whatever the build type compiled with.
    $<$<NOT:$<CONFIG:Debug>>:-g0>)
set_property(TARGET game_web APPEND PROPERTY LINK_DEPENDS ${WEB_DIR}/web_bridge.js)

# The page, its scripts and the assets it fetches; text assets (the data files compiled)
# packed into assets.pack by a script of Python (which Emscripten itself runs on). Scripts and style are minified with
# esbuild unless GAME_WEB_MINIFY is off (to read them as written in the browser).
option(GAME_WEB_MINIFY "Minify the page's scripts and style" ON)
find_program(PYTHON python3)
if(NOT PYTHON)
    message(FATAL_ERROR "python3 is missing. Run:\n  sudo apt-get install -y python3")
endif()
# stage_site.cmake runs it (split_wasm.py).
find_program(WASM_SPLIT wasm-split)
if(NOT WASM_SPLIT)
    message(FATAL_ERROR "wasm-split is missing. Run:\n  sudo apt-get install -y binaryen")
endif()
if(GAME_WEB_MINIFY)
    find_program(ESBUILD esbuild)
    if(NOT ESBUILD)
        message(FATAL_ERROR "esbuild is missing. Run:\n  sudo apt-get install -y esbuild")
    endif()
endif()
# The data files go to the browser compiled (platform/data/compiled_document.hpp), by
# tools/data_compiler built for this machine: a build of that tool alone, with the host's
# compiler, configured here once.
set(HOST_TOOLS_DIR ${CMAKE_BINARY_DIR}/host)
if(NOT EXISTS ${HOST_TOOLS_DIR}/CMakeCache.txt)
    find_program(HOST_CXX NAMES c++ g++ clang++ REQUIRED)
    find_program(HOST_CCACHE ccache)
    set(host_launcher "")
    if(HOST_CCACHE)
        set(host_launcher -DCMAKE_CXX_COMPILER_LAUNCHER=${HOST_CCACHE})
    endif()
    execute_process(
        COMMAND ${CMAKE_COMMAND} -S ${CMAKE_SOURCE_DIR} -B ${HOST_TOOLS_DIR} -G ${CMAKE_GENERATOR}
            -DCMAKE_MAKE_PROGRAM=${CMAKE_MAKE_PROGRAM} -DCMAKE_BUILD_TYPE=Release
            -DCMAKE_CXX_COMPILER=${HOST_CXX} ${host_launcher} -DGAME_DATA_COMPILER_ONLY=ON
        OUTPUT_QUIET
        RESULT_VARIABLE failed)
    if(failed)
        file(REMOVE ${HOST_TOOLS_DIR}/CMakeCache.txt)
        message(FATAL_ERROR "Could not configure the data compiler's host build in ${HOST_TOOLS_DIR}")
    endif()
endif()
add_custom_target(data_compiler_host
    COMMAND ${CMAKE_COMMAND} --build ${HOST_TOOLS_DIR} --target data_compiler
    COMMENT "Building the data compiler for this machine"
    VERBATIM)

add_custom_target(web_site ALL
    COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${CMAKE_SOURCE_DIR} -DSHELL_DIR=${WEB_DIR}/shell
        -DSITE_DIR=${WEB_SITE_DIR} -DLINK_DIR=${CMAKE_BINARY_DIR}/link -DPYTHON=${PYTHON}
        -DNAMES=${GAME_WEB_PROFILE} -DESBUILD=${ESBUILD}
        -DMINIFY=${GAME_WEB_MINIFY} -DDATA_COMPILER=${HOST_TOOLS_DIR}/data_compiler
        -DCOMPILED_DIR=${CMAKE_BINARY_DIR}/compiled_data -P ${WEB_DIR}/stage_site.cmake
    COMMENT "Staging the web site in ${WEB_SITE_DIR}"
    VERBATIM)
add_dependencies(web_site game_web data_compiler_host)
