# Sourced by the tests that install the programs: the programs read an installed data folder
# only while neither it nor a folder above it is writable by group or others, so a test's
# installation must lie in such a folder, which /tmp is not.

# Prints a new folder of the test's own in the first of the folders given that qualifies,
# or nothing when none does.
closed_work_folder() {  # FOLDER...
    local folder at
    for folder in "$@"; do
        at=$(realpath -e "$folder" 2>/dev/null) || continue
        while [ -z "$(find "$at" -maxdepth 0 -perm /022)" ]; do
            if [ "$at" = / ]; then
                mktemp -d -p "$folder" moonscope-test.XXXXXX
                return 0
            fi
            at=$(dirname "$at")
        done
    done
}
