# SPDX-License-Identifier: MIT
# Writes the files that make the page an installable app that works offline:
#   cmake -DPAGE_DIR=... -DVERSION=... -DMANIFEST=... -DWORKER=... -DICONS=... -P offline_files.cmake
# ICONS is the hicolor icon theme folder of the program's icon.
# The service worker's cache is named by the version and a hash of the page's
# files: a new build is a new service worker, which replaces the old cache.
set(files zylometra.html zylometra.js zylometra.wasm)
set(hashes "")
foreach(name IN LISTS files)
  file(SHA256 ${PAGE_DIR}/${name} hash)
  string(APPEND hashes ${hash})
endforeach()
file(READ ${MANIFEST} manifest)
string(SHA256 manifest_hash "${manifest}")
string(SHA256 page_hash "${hashes}${manifest_hash}")
string(SUBSTRING ${page_hash} 0 16 page_hash)
set(ZYLOMETRA_CACHE "zylometra-${VERSION}-${page_hash}")
configure_file(${WORKER} ${PAGE_DIR}/zylometra-sw.js @ONLY)
configure_file(${MANIFEST} ${PAGE_DIR}/zylometra.webmanifest COPYONLY)
foreach(size 32 128 256)
  configure_file(${ICONS}/${size}x${size}/apps/zylometra.png ${PAGE_DIR}/zylometra-${size}.png COPYONLY)
endforeach()
configure_file(${ICONS}/scalable/apps/zylometra.svg ${PAGE_DIR}/zylometra.svg COPYONLY)
