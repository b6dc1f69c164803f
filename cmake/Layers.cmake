# The folders of src/, lowest first, each with the folders that its files include. A folder may use only
# folders before it, and its library links just those it names; tools/check-layers holds both to the includes.
# A folder names what it includes itself, even where a folder it uses brings that along.
set(MELODRIFT_LAYERS
    engine
    platform:engine
    protocol
    core:engine,platform
    kit:engine,platform,core
    analytics:engine,platform,core
    profile:engine,platform,core,analytics
    songs:engine,platform,core,analytics,profile
    services:engine,platform,core,kit,analytics,profile,songs
    gameplay:engine,core,kit,analytics,profile,songs,services
    composer:engine,platform,core,kit
    online:engine,platform,protocol,core,kit,analytics,profile,services,gameplay
    screens:engine,platform,core,kit,analytics,profile,songs,services,gameplay,composer,online
    devtools:engine,platform,core,kit,analytics,profile,gameplay,composer,online,screens
    app:engine,platform,core,kit,analytics,profile,songs,services,gameplay,composer,online,screens,devtools)

file(GLOB_RECURSE layered_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/*.h ${PROJECT_SOURCE_DIR}/src/*.cpp)
add_custom_command(
    OUTPUT layers.stamp
    COMMAND ${PROJECT_SOURCE_DIR}/tools/check-layers ${PROJECT_SOURCE_DIR}/src ${MELODRIFT_LAYERS}
    COMMAND ${CMAKE_COMMAND} -E touch layers.stamp
    DEPENDS ${layered_files} ${PROJECT_SOURCE_DIR}/tools/check-layers
    COMMENT "Checking that includes point down and match the links")
add_custom_target(check_layers DEPENDS layers.stamp)

# Makes the library `melodrift_<name>` from every source under src/<name>, on the libraries of the folders
# it uses. They are public: its headers include theirs.
function(melodrift_layer entry)
    string(REPLACE ":" ";" uses ${entry})
    list(POP_FRONT uses name)
    string(REPLACE "," ";" uses "${uses}")
    list(TRANSFORM uses PREPEND melodrift_)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${name}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(melodrift_${name} STATIC ${sources})
    target_include_directories(melodrift_${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(melodrift_${name} PUBLIC ${uses} PRIVATE nlohmann_json::nlohmann_json)
endfunction()
