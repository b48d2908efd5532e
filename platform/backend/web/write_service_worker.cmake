# Run as a script (cmake -P) with SITE_DIR, or included by stage_site.cmake once the site is
# staged: writes SITE_DIR/sw.js, the service worker that keeps exactly this build's files for
# offline play, and the build's version into index.html. The version is a digest of every
# file the worker keeps, so a rebuild with no change keeps the same worker and cache, and any
# changed file gives a new version that players pick up on their next start.

set(SW_TEMPLATE ${CMAKE_CURRENT_LIST_DIR}/service_worker.js.in)
set(version_tag_pattern "<meta name=\"build-version\" content=\"[^\"]*\">")

# Sounds are kept when first played, not up front: most are never heard in a first visit.
file(GLOB_RECURSE kept_files RELATIVE ${SITE_DIR} ${SITE_DIR}/*)
list(FILTER kept_files EXCLUDE REGEX "^sw\\.js$|\\.new$|\\.(mp3|ogg)$")
list(SORT kept_files)

file(READ ${SITE_DIR}/index.html page)
# The page carries the version, so its digest is taken without it.
string(REGEX REPLACE "${version_tag_pattern}" "" unversioned_page "${page}")
file(SHA256 ${SW_TEMPLATE} digests)
set(file_list "")
foreach(file ${kept_files})
    if(file STREQUAL "index.html")
        string(SHA256 digest "${unversioned_page}")
    else()
        file(SHA256 ${SITE_DIR}/${file} digest)
    endif()
    string(APPEND digests " ${file}=${digest}")
    if(file_list)
        string(APPEND file_list ",\n  ")
    endif()
    string(APPEND file_list "\"${file}\"")
endforeach()
string(SHA256 VERSION "${digests}")
string(SUBSTRING ${VERSION} 0 16 VERSION)
set(FILES "[\n  ${file_list}\n]")

string(REGEX REPLACE "${version_tag_pattern}"
    "<meta name=\"build-version\" content=\"${VERSION}\">" versioned_page "${page}")
if(NOT versioned_page STREQUAL page)
    file(WRITE ${SITE_DIR}/index.html "${versioned_page}")
endif()
configure_file(${SW_TEMPLATE} ${SITE_DIR}/sw.js @ONLY)
