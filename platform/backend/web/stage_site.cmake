# Run as a script (cmake -P) on every build, after the wasm is linked: copies the page and the
# assets the browser fetches by URL into SITE_DIR, packs the text assets (the data files
# compiled by DATA_COMPILER) into SITE_DIR/assets.pack (format in asset_pack.hpp) and writes the sizes of both downloads into
# index.html for its loading bar. Files are written only when their content changed.
# Tools: PYTHON, DATA_COMPILER, and ESBUILD when MINIFY is on.

# Writes `from` minified to `to` (with the options in ARGN); `to` is rewritten only when that
# changes it.
function(minify from to)
    execute_process(COMMAND ${ESBUILD} ${from} --minify ${ARGN} --log-level=warning --outfile=${to}.new
        RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "esbuild could not minify ${from}")
    endif()
    file(COPY_FILE ${to}.new ${to} ONLY_IF_DIFFERENT)
    file(REMOVE ${to}.new)
endfunction()

file(GLOB_RECURSE shell_files RELATIVE ${SHELL_DIR} ${SHELL_DIR}/*)
list(REMOVE_ITEM shell_files index.html)
# Scripts and style go out minified when MINIFY is on (esbuild), about 40% less to download
# gzipped; the rest as it is. The page's script, main.js, goes out as one file with every
# module it imports (all but the glue, which it loads later): one download that gzip
# compresses as a whole, 2.7 KB less than the modules apart. The modules are staged on their
# own as well, for tests that import one in the page.
foreach(file ${shell_files})
    if(MINIFY AND file STREQUAL "main.js")
        minify(${SHELL_DIR}/${file} ${SITE_DIR}/${file} --bundle --format=esm --external:./game.js)
    elseif(MINIFY AND file MATCHES "\\.(js|css)$")
        minify(${SHELL_DIR}/${file} ${SITE_DIR}/${file})
    else()
        configure_file(${SHELL_DIR}/${file} ${SITE_DIR}/${file} COPYONLY)
    endif()
endforeach()
# The Emscripten glue comes from the link (LINK_DIR), once per link: a stamp outside the site,
# newer than the link's file, marks it done. It gives the split's placeholders the short
# module name split_wasm.py splits with.
set(stamps ${SITE_DIR}.stamps)
file(MAKE_DIRECTORY ${stamps})
set(glue_stamp ${stamps}/game.js.staged)
set(split_script ${CMAKE_CURRENT_LIST_DIR}/split_wasm.py)
if(NOT EXISTS ${glue_stamp} OR ${LINK_DIR}/game.js IS_NEWER_THAN ${glue_stamp}
        OR ${split_script} IS_NEWER_THAN ${glue_stamp})
    execute_process(COMMAND ${PYTHON} ${split_script} glue ${LINK_DIR}/game.js ${stamps}/game.js
        RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "split_wasm.py could not prepare the glue ${LINK_DIR}/game.js")
    endif()
    if(MINIFY)
        minify(${stamps}/game.js ${SITE_DIR}/game.js)
    else()
        file(COPY_FILE ${stamps}/game.js ${SITE_DIR}/game.js ONLY_IF_DIFFERENT)
    endif()
    file(TOUCH ${glue_stamp})
endif()

# The wasm in two: game.wasm, what a new player's first visit runs (first_visit_functions.txt),
# and the rest in a file named by a digest of both, which the page fetches once the first
# screen is up (split_wasm.py). Again once per link or change of the list.
set(split_stamp ${stamps}/game.wasm.split)
set(function_list ${CMAKE_CURRENT_LIST_DIR}/first_visit_functions.txt)
if(NOT EXISTS ${split_stamp} OR NOT EXISTS ${SITE_DIR}/game.wasm
        OR ${LINK_DIR}/game.wasm.orig IS_NEWER_THAN ${split_stamp}
        OR ${function_list} IS_NEWER_THAN ${split_stamp} OR ${split_script} IS_NEWER_THAN ${split_stamp})
    set(names_option "")
    if(NAMES)
        set(names_option --names)
    endif()
    execute_process(
        COMMAND ${PYTHON} ${split_script} split ${names_option} ${LINK_DIR}/game.wasm.orig ${function_list}
            ${SITE_DIR} ${stamps}/split
        RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "split_wasm.py could not split ${LINK_DIR}/game.wasm.orig")
    endif()
    file(TOUCH ${split_stamp})
endif()
file(READ ${stamps}/split/deferred_name.txt DEFERRED_WASM)

# The home-screen icons in PNG, the format every browser's install check accepts, drawn from
# the SVG icons (librsvg2-bin, which tools/web/build_web.sh installs).
find_program(RSVG_CONVERT rsvg-convert)
if(NOT RSVG_CONVERT)
    message(FATAL_ERROR "rsvg-convert is missing. Run:\n  sudo apt-get install -y librsvg2-bin")
endif()
foreach(icon "icon.svg=icon-192.png=192" "icon.svg=icon-512.png=512"
        "icon-maskable.svg=icon-maskable-512.png=512")
    string(REPLACE "=" ";" icon "${icon}")
    list(GET icon 0 svg)
    list(GET icon 1 png)
    list(GET icon 2 size)
    if(NOT EXISTS ${SITE_DIR}/${png} OR ${SHELL_DIR}/${svg} IS_NEWER_THAN ${SITE_DIR}/${png})
        execute_process(
            COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} -o ${SITE_DIR}/${png} ${SHELL_DIR}/${svg}
            RESULT_VARIABLE failed)
        if(failed)
            message(FATAL_ERROR "rsvg-convert could not draw ${png} from ${svg}")
        endif()
    endif()
endforeach()

# Images and sounds are fetched one by one when first drawn or played.
set(media_patterns "*.svg" "*.png" "*.jpg" "*.webp" "*.mp3" "*.ogg")
set(media_globs "")
foreach(pattern ${media_patterns})
    list(APPEND media_globs ${SOURCE_DIR}/assets/${pattern})
endforeach()
file(GLOB_RECURSE media_files RELATIVE ${SOURCE_DIR}/assets ${media_globs})
foreach(file ${media_files})
    configure_file(${SOURCE_DIR}/assets/${file} ${SITE_DIR}/assets/${file} COPYONLY)
endforeach()

# Scenes, templates and localization tables are read by the C++ side through
# Backend::ReadText, compiled (DATA_COMPILER writes them to COMPILED_DIR), from one pack (with
# the shape of each SVG picture, which the layout needs before the page has drawn it, and the
# list of media files), and the demonstration scene's from a second one fetched only for that
# scene; write_asset_pack.py writes both.
execute_process(
    COMMAND ${DATA_COMPILER} ${SOURCE_DIR}/assets ${COMPILED_DIR}
    RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "data_compiler could not compile the data files of ${SOURCE_DIR}/assets")
endif()
execute_process(
    COMMAND ${PYTHON} ${CMAKE_CURRENT_LIST_DIR}/write_asset_pack.py ${SOURCE_DIR}/assets
        ${COMPILED_DIR} ${SITE_DIR}/assets.pack ${SITE_DIR}/demo.pack
    RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "write_asset_pack.py could not write ${SITE_DIR}/assets.pack")
endif()

file(SIZE ${SITE_DIR}/game.wasm WASM_BYTES)
file(SIZE ${SITE_DIR}/assets.pack PACK_BYTES)
file(SIZE ${SITE_DIR}/demo.pack DEMO_PACK_BYTES)
# The page goes out without its comments and indentation (a run of white space between tags
# shows as one space, as a line break does).
configure_file(${SHELL_DIR}/index.html ${stamps}/index.html @ONLY)
file(READ ${stamps}/index.html page)
string(REGEX REPLACE "<!--[^>]*-->" "" page "${page}")
string(REGEX REPLACE "\n[ \n]*" "\n" page "${page}")
file(WRITE ${stamps}/index.min.html "${page}")
file(COPY_FILE ${stamps}/index.min.html ${SITE_DIR}/index.html ONLY_IF_DIFFERENT)

# Last, once every file of the build is in place.
include(${CMAKE_CURRENT_LIST_DIR}/write_service_worker.cmake)
