# Writes FOLDER/sizes.txt: "bytes path" for each baked file, which the game compares at start to find one cut short.
file(GLOB_RECURSE files RELATIVE ${FOLDER} ${FOLDER}/art/* ${FOLDER}/sound/*)
list(SORT files)
set(lines "")
foreach(file IN LISTS files)
    file(SIZE ${FOLDER}/${file} size)
    string(APPEND lines "${size} ${file}\n")
endforeach()
file(WRITE ${FOLDER}/sizes.txt "${lines}")
