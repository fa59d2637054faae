# Writes the site's service worker from its template: the list of the site's files, which it
# keeps, and a version made from their contents, so that each build that changes any of them is a
# new version, which takes a cache of its own.
#   cmake -DSITE=FOLDER -DTEMPLATE=sw.js -P WriteServiceWorker.cmake
file(GLOB_RECURSE files RELATIVE ${SITE} ${SITE}/*)
list(REMOVE_ITEM files sw.js)
list(SORT files)
set(hashes "")
set(listed "'./'")
foreach(file IN LISTS files)
  file(SHA256 ${SITE}/${file} hash)
  string(APPEND hashes "${file} ${hash}\n")
  string(APPEND listed ", '${file}'")
endforeach()
string(SHA256 version "${hashes}")
string(SUBSTRING ${version} 0 16 ZENKARO_SITE_VERSION)
set(ZENKARO_SITE_FILES ${listed})
configure_file(${TEMPLATE} ${SITE}/sw.js @ONLY)
