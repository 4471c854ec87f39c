# cmake -DSCRIPT=cmake/content_digest.cmake -DWORK=folder -P content_digest_test.cmake
#
# The build packs the content again when the digest file changes: so it must change with a file's bytes and
# paths, whatever the file's time, and stay untouched when nothing has.
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE "${WORK}")
set(content "${WORK}/content")
set(digest "${WORK}/content.digest")
file(WRITE "${content}/weapons/tt/weapon.json" "{\"id\": \"tt\"}")
file(WRITE "${content}/sounds/shot.wav" "RIFF")

function(take_digest out)
    execute_process(COMMAND ${CMAKE_COMMAND} -DFOLDER=${content} -DDIGEST=${digest} -P ${SCRIPT}
                    RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "the digest failed")
    endif()
    file(READ "${digest}" text)
    file(TIMESTAMP "${digest}" time "%s")
    set(${out} "${text}" PARENT_SCOPE)
    set(${out}_time "${time}" PARENT_SCOPE)
endfunction()

# expect(WHAT A same|differs B)
function(expect what a relation b)
    if((relation STREQUAL "same") AND NOT (a STREQUAL b) OR (relation STREQUAL "differs") AND (a STREQUAL b))
        message(FATAL_ERROR "${what}")
    endif()
endfunction()

take_digest(first)
# A second later, so that a rewrite would show in the file's time.
execute_process(COMMAND ${CMAKE_COMMAND} -E sleep 1.1)
file(TOUCH "${content}/sounds/shot.wav")
take_digest(same)
expect("a file touched but unchanged changed the digest" "${first}" same "${same}")
expect("an unchanged digest was written again" "${first_time}" same "${same_time}")

# As `cp -a` does: other bytes under the old time.
file(WRITE "${WORK}/broken/weapon.json" "{\"id\": \"tt\",,}")
execute_process(COMMAND touch -r "${content}/weapons/tt/weapon.json" "${WORK}/broken/weapon.json")
execute_process(COMMAND cp -a "${WORK}/broken/weapon.json" "${content}/weapons/tt/weapon.json")
take_digest(copied)
expect("a file copied in with its old time left the digest as it was" "${first}" differs "${copied}")

file(RENAME "${content}/sounds/shot.wav" "${content}/sounds/shots.wav")
take_digest(renamed)
expect("a renamed file left the digest as it was" "${copied}" differs "${renamed}")
file(REMOVE "${content}/sounds/shots.wav")
take_digest(removed)
expect("a removed file left the digest as it was" "${renamed}" differs "${removed}")
file(REMOVE_RECURSE "${WORK}")
