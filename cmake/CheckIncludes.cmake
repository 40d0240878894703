# Run as a script by every build: fails when a layer includes what it must not know.

get_filename_component(project ${CMAKE_CURRENT_LIST_DIR} DIRECTORY)

# forbid(<header pattern> IN <folders> [EXCEPT <path pattern>])
function(forbid headers)
    cmake_parse_arguments(PARSE_ARGV 1 rule "" EXCEPT IN)
    foreach(folder IN LISTS rule_IN)
        file(GLOB_RECURSE files RELATIVE ${project} ${project}/${folder}/*.h ${project}/${folder}/*.cpp)
        if(rule_EXCEPT)
            list(FILTER files EXCLUDE REGEX "^(${rule_EXCEPT})[/.]")
        endif()
        foreach(file IN LISTS files)
            file(STRINGS ${project}/${file} found REGEX "^ *# *include *[<\"](${headers})")
            if(found)
                message(SEND_ERROR "${file} must not have ${found}")
            endif()
        endforeach()
    endforeach()
endfunction()

forbid("SDL|pango|cairo|fontconfig" IN src tests EXCEPT "src/platform|tests/platform|tests/support")
forbid("platform/" IN src EXCEPT "src/platform")
forbid("box2d|app/|widgets/|objects/|stages?/|frontend/|endings/" IN src/engine)

# The game's folders lean downward. Only the achievements reach up for their banner, and StageMap for the screens.
forbid("widgets/" IN src/app EXCEPT "src/app/AchievementManager")
forbid("objects/" IN src/app src/widgets)
forbid("stages?/|frontend/|endings/" IN src/app src/widgets src/objects)
forbid("stages/|frontend/|endings/" IN src/stage EXCEPT "src/stage/StageMap")
forbid("frontend/" IN src/stages)
forbid("endings/" IN src/stages src/frontend)
