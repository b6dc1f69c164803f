# `cmake --install` and `cpack`. The game finds its resources relative to the program, so any prefix works.
set(app_id com.quenlark.melodrift2)

install(TARGETS melodrift DESTINATION bin)
install(DIRECTORY ${PROJECT_BINARY_DIR}/resources/ DESTINATION share/melodrift
        FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
install(FILES packaging/${app_id}.desktop DESTINATION share/applications)
install(FILES packaging/${app_id}.metainfo.xml DESTINATION share/metainfo)
install(FILES assets/art/logo.svg DESTINATION share/icons/hicolor/scalable/apps RENAME ${app_id}.svg)
install(FILES ${PROJECT_BINARY_DIR}/resources/icon.png DESTINATION share/icons/hicolor/256x256/apps RENAME ${app_id}.png)
install(FILES packaging/copyright DESTINATION share/doc/melodrift)

# What is baked or compiled in, as opposed to loaded from other packages at run time.
foreach(package musescore-general-soundfont-small nlohmann-json3-dev libcli11-dev libimgui-dev libstb-dev)
    install(FILES /usr/share/doc/${package}/copyright DESTINATION share/doc/melodrift/licences RENAME ${package})
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME melodrift)
set(CPACK_PACKAGE_CONTACT "Tovrenix")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "piano rhythm game")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Tiles scroll, you tap and hold them, and the song sounds.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libgl1, libgl1-mesa-dri, ca-certificates, fonts-manrope, fonts-wqy-microhei, \
fonts-noto-core, fonts-noto-color-emoji, fonts-material-design-icons-iconfont")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS xdg-utils)
include(CPack)
