# The folders of src/, lowest first. A folder may include only itself and those before it.
set(MELODRIFT_LAYERS
    engine platform protocol core kit analytics profile songs services gameplay composer online screens
    devtools app)

file(GLOB_RECURSE layered_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/*.h ${PROJECT_SOURCE_DIR}/src/*.cpp)
add_custom_command(
    OUTPUT layers.stamp
    COMMAND ${PROJECT_SOURCE_DIR}/tools/check-layers ${PROJECT_SOURCE_DIR}/src ${MELODRIFT_LAYERS}
    COMMAND ${CMAKE_COMMAND} -E touch layers.stamp
    DEPENDS ${layered_files} ${PROJECT_SOURCE_DIR}/tools/check-layers
    COMMENT "Checking that includes point down")
add_custom_target(check_layers DEPENDS layers.stamp)

# Makes the library `melodrift_<name>` from every source under src/<name>, on top of the layer below.
function(melodrift_layer name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${name}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    if(NOT sources)
        return()
    endif()
    add_library(melodrift_${name} STATIC ${sources})
    target_include_directories(melodrift_${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(melodrift_${name} PUBLIC ${layer_below} PRIVATE nlohmann_json::nlohmann_json)
    set(layer_below melodrift_${name} PARENT_SCOPE)
endfunction()
