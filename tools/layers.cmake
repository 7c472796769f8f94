# The library folders in order and the Qt modules each may use, read from layers.txt beside this
# file: QUINTARA_LAYERS names the folders, lowest first, and QUINTARA_QT_<folder> the modules of
# each. quintara_check_layers(folder) then refuses a target of that folder that links what the
# folder may not use; tools/check_layers.py holds the includes to the same table.
include_guard(GLOBAL)

function(quintara_read_layers table)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${table})
    file(STRINGS ${table} lines)
    set(layers "")
    foreach(line IN LISTS lines)
        string(REGEX REPLACE "#.*" "" line "${line}")
        string(STRIP "${line}" line)
        if(line STREQUAL "")
            continue()
        endif()
        string(REGEX REPLACE "[ \t]+" ";" fields "${line}")
        list(POP_FRONT fields folder)
        list(APPEND layers ${folder})
        set(QUINTARA_QT_${folder} ${fields} PARENT_SCOPE)
    endforeach()
    set(QUINTARA_LAYERS ${layers} PARENT_SCOPE)
endfunction()

quintara_read_layers(${CMAKE_CURRENT_LIST_DIR}/layers.txt)

# Every target made in a folder or in the folders below it.
function(quintara_folder_targets dir out)
    get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    foreach(subdir IN LISTS subdirs)
        quintara_folder_targets(${subdir} more)
        list(APPEND targets ${more})
    endforeach()
    set(${out} ${targets} PARENT_SCOPE)
endfunction()

# Every target of a library folder, its programs included, links only the project's libraries of
# that folder and of the folders before it, and only the Qt modules the folder may use. Folders
# that are not libraries (tests, tools) may link anything.
function(quintara_check_layers folder)
    list(FIND QUINTARA_LAYERS ${folder} layer)
    if(layer LESS 0)
        return()
    endif()
    set(modules ${QUINTARA_QT_${folder}})
    quintara_folder_targets(${CMAKE_SOURCE_DIR}/${folder} targets)
    foreach(target IN LISTS targets)
        get_target_property(links ${target} LINK_LIBRARIES)
        get_target_property(interface ${target} INTERFACE_LINK_LIBRARIES)
        foreach(dep IN LISTS links interface)
            # A module is caught by its name wherever it stands, also inside a generator
            # expression or as a library file, except where a property of it is only read (as
            # Qt's own expressions for resources read one of Qt6::Platform).
            string(REGEX REPLACE "\\$<TARGET_PROPERTY:[^<>]*>" "" linked "${dep}")
            string(REGEX MATCHALL "Qt6?::[A-Za-z0-9]+|Qt6[A-Z][A-Za-z0-9]*" named "${linked}")
            foreach(module IN LISTS named)
                string(REGEX REPLACE "^Qt6?(::)?" "" module "${module}")
                # Qt's own settings, linked by its helpers (resources), not a module of classes.
                if(module STREQUAL "Platform" AND modules)
                    continue()
                endif()
                if(NOT "*" IN_LIST modules AND NOT module IN_LIST modules)
                    if(modules)
                        string(REPLACE ";" ", " may "may use only Qt ${modules}")
                    else()
                        set(may "uses the standard library alone")
                    endif()
                    message(FATAL_ERROR "${target} links Qt ${module}, but ${folder}/ ${may} "
                                        "(tools/layers.txt)")
                endif()
            endforeach()
            if(NOT TARGET "${dep}")
                continue()
            endif()
            get_target_property(imported ${dep} IMPORTED)
            if(imported)
                continue()
            endif()
            get_target_property(depDir ${dep} SOURCE_DIR)
            cmake_path(RELATIVE_PATH depDir BASE_DIRECTORY ${CMAKE_SOURCE_DIR})
            string(REGEX REPLACE "/.*" "" depFolder "${depDir}")
            list(FIND QUINTARA_LAYERS "${depFolder}" depLayer)
            if(depLayer LESS 0 OR depLayer GREATER layer)
                message(FATAL_ERROR "${target} links ${dep} of ${depFolder}/, which ${folder}/ "
                                    "may not use: only folders before it (tools/layers.txt)")
            endif()
        endforeach()
    endforeach()
endfunction()
