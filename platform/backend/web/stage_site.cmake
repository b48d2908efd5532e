# Run as a script (cmake -P) on every build, after the wasm is linked: copies the page and the
# assets the browser fetches by URL into SITE_DIR, packs the text assets into
# SITE_DIR/assets.pack (format in asset_pack.hpp) and writes the sizes of both downloads into
# index.html for its loading bar. Files are written only when their content changed.

file(GLOB_RECURSE shell_files RELATIVE ${SHELL_DIR} ${SHELL_DIR}/*)
list(REMOVE_ITEM shell_files index.html)
foreach(file ${shell_files})
    configure_file(${SHELL_DIR}/${file} ${SITE_DIR}/${file} COPYONLY)
endforeach()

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
# Backend::ReadText, from one pack; so are the SVG pictures (a few KB in all), whose shape
# the layout needs before the page has drawn them.
file(GLOB_RECURSE text_files RELATIVE ${SOURCE_DIR}/assets
    ${SOURCE_DIR}/assets/*.json ${SOURCE_DIR}/assets/*.txt ${SOURCE_DIR}/assets/*.csv
    ${SOURCE_DIR}/assets/*.svg)
list(SORT text_files)
set(pack "GAMEPACK 1\n")
# The media files the page can fetch, so that C++ knows which exist (AssetPack::MediaListPath).
list(SORT media_files)
string(REPLACE ";" "\n" media_list "${media_files}")
string(LENGTH "${media_list}" bytes)
string(APPEND pack ".media\n${bytes}\n${media_list}\n")
foreach(file ${text_files})
    file(READ ${SOURCE_DIR}/assets/${file} content)
    string(LENGTH "${content}" bytes)
    string(APPEND pack "${file}\n${bytes}\n${content}\n")
endforeach()
file(WRITE ${SITE_DIR}/assets.pack.new "${pack}")
file(COPY_FILE ${SITE_DIR}/assets.pack.new ${SITE_DIR}/assets.pack ONLY_IF_DIFFERENT)
file(REMOVE ${SITE_DIR}/assets.pack.new)

file(SIZE ${SITE_DIR}/game.wasm WASM_BYTES)
file(SIZE ${SITE_DIR}/assets.pack PACK_BYTES)
configure_file(${SHELL_DIR}/index.html ${SITE_DIR}/index.html @ONLY)

# Last, once every file of the build is in place.
include(${CMAKE_CURRENT_LIST_DIR}/write_service_worker.cmake)
