# tolvo_layer(<folder>) makes src/<folder> the library tolvo_<folder>, on top of the layers declared
# before it. The build fails when one of its files includes a later layer.
function(tolvo_layer name)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${name}/*.cpp ${name}/*.h)
    list(FILTER files EXCLUDE REGEX "/main\\.cpp$")
    if(NOT files MATCHES "\\.cpp")
        return()
    endif()
    get_property(below GLOBAL PROPERTY TOLVO_LAYERS)
    set_property(GLOBAL APPEND PROPERTY TOLVO_LAYERS ${name})

    set(check ${PROJECT_SOURCE_DIR}/cmake/CheckIncludes.cmake)
    add_custom_command(
        OUTPUT ${name}.checked
        COMMAND ${CMAKE_COMMAND} -DLAYER=${name} "-DBELOW=${below}" -P ${check}
        COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_CURRENT_BINARY_DIR}/${name}.checked
        WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
        DEPENDS ${files} ${check}
        COMMENT "Checking the includes of ${name}"
        VERBATIM)

    add_library(tolvo_${name} STATIC ${files} ${name}.checked)
    target_include_directories(tolvo_${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    list(TRANSFORM below PREPEND tolvo_)
    target_link_libraries(tolvo_${name} PUBLIC ${below})
endfunction()
