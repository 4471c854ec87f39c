# cmake -DFOLDER=... -DDIGEST=... -P content_digest.cmake
#
# Writes to DIGEST a checksum of the files below FOLDER, of their paths and their bytes, and leaves DIGEST as it
# is when that has not changed. A step that depends on DIGEST so follows the content itself: a file copied in
# with its old time changes it, and a file touched but unchanged does not.
cmake_minimum_required(VERSION 3.25)
file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE "${FOLDER}" "${FOLDER}/*")
list(SORT files)
set(sums "")
foreach(path IN LISTS files)
    file(SHA256 "${FOLDER}/${path}" sum)
    string(APPEND sums "${path} ${sum}\n")
endforeach()
string(SHA256 digest "${sums}")
set(written "")
if(EXISTS "${DIGEST}")
    file(READ "${DIGEST}" written)
endif()
if(NOT written STREQUAL digest)
    file(WRITE "${DIGEST}" "${digest}")
endif()
