cmake_minimum_required(VERSION 3.21)
# Checks the rooms' include rule of docs/design.md on every source
# file of the game, and that screens hear their elements only through
# ConnectHandler. Run with: cmake -DSOURCE_DIR=<checkout> -P check_layout.cmake

# Which rooms each room may include, besides itself.
set(may_include_app app base progress widgets windows sound system screens)
set(may_include_screens windows sound system widgets progress base)
set(may_include_windows widgets base)
set(may_include_sound widgets base)
set(may_include_system widgets base)
set(may_include_widgets base)
set(may_include_progress base)
set(may_include_base "")
# The sound module sees only its contract: the sound server's side of the
# game and the sound it is handed.
set(contract_sound/pulse sound/SoundModule.h sound/SoundOutput.h sound/SoundChannel.h sound/WaveFile.h)

set(faults "")
foreach(room app base progress widgets windows sound system screens sound/pulse)
    file(GLOB files RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/${room}/*.cpp" "${SOURCE_DIR}/${room}/*.h")
    foreach(file ${files})
        file(STRINGS "${SOURCE_DIR}/${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
        foreach(line ${includes})
            string(REGEX REPLACE "^[^\"]*\"([^\"]*)\".*$" "\\1" included "${line}")
            if(NOT included MATCHES "/")
                list(APPEND faults "${file}: \"${included}\" names no room")
                continue()
            endif()
            string(REGEX REPLACE "/[^/]*$" "" included_room "${included}")
            if(DEFINED contract_${room})
                if(NOT included_room STREQUAL room AND NOT included IN_LIST contract_${room})
                    list(APPEND faults "${file}: the module in ${room}/ includes ${included}, outside its contract")
                endif()
                continue()
            endif()
            if(NOT included_room STREQUAL room AND NOT included_room IN_LIST may_include_${room})
                list(APPEND faults "${file}: ${room}/ may not include ${included}")
            endif()
            # A screen reaches another only through the game.
            get_filename_component(name "${file}" NAME_WE)
            get_filename_component(included_name "${included}" NAME_WE)
            if(room STREQUAL "screens" AND included_room STREQUAL "screens" AND name MATCHES "^Unit_"
               AND included_name MATCHES "^Unit_" AND NOT included_name STREQUAL name)
                list(APPEND faults "${file}: includes ${included}, but screens reach each other through screens/Game.h")
            endif()
        endforeach()
        # A handler that can throw is connected with its error policy.
        if(room STREQUAL "screens")
            file(STRINGS "${SOURCE_DIR}/${file}" bare REGEX "[^A-Za-z]connect\\(.*&(TForm[0-9]|ShopScreen)::")
            foreach(line ${bare})
                string(STRIP "${line}" line)
                string(REPLACE ";" "" line "${line}")
                list(APPEND faults "${file}: \"${line}\" connects a handler without ConnectHandler")
            endforeach()
        endif()
    endforeach()
endforeach()

if(faults)
    list(JOIN faults "\n" report)
    message(FATAL_ERROR "The layout's rule is broken:\n${report}")
endif()
