# Generated resources of the application, compiled into tavrin_pages:
# - :/images/<name>: every picture, drawn at build time by tavrin-imagegen from
#   tools/imagegen/images.list (add a line there to add an image);
# - :/languages/language_<locale>.qm: one translation per interface language, merged from
#   every area's translations/<area>_<locale>.ts (any number of areas, none included).
# Sets TAVRIN_GENERATED_RESOURCES to the C++ sources to compile.

set(res_out ${CMAKE_CURRENT_BINARY_DIR}/resources)
file(MAKE_DIRECTORY ${res_out})

# Images: one generator run draws them all and writes the resource file that lists them.
set(image_list ${PROJECT_SOURCE_DIR}/tools/imagegen/images.list)
add_custom_command(
    OUTPUT ${res_out}/images.qrc
    COMMAND ${TAVRIN_IMAGEGEN} ${image_list} ${res_out}
            ${res_out}/images.qrc
    DEPENDS tavrin-imagegen ${image_list}
    COMMENT "Drawing the application's images"
    VERBATIM)
add_custom_command(
    OUTPUT ${res_out}/qrc_tavrin_images.cpp
    COMMAND Qt6::rcc --name tavrin_images --output ${res_out}/qrc_tavrin_images.cpp
            ${res_out}/images.qrc
    DEPENDS ${res_out}/images.qrc
    VERBATIM)

# Translations. An empty catalogue per language keeps every language file present while no
# area has texts yet, so loading a language never fails for want of a file.
set(TAVRIN_LOCALES en_US zh_TW ja_JP zh_CN de_DE es_ES ru_RU fr_FR ko_KR th_TH)
set(qm_files)
set(languages_qrc "<RCC>\n  <qresource prefix=\"/languages\">\n")
foreach(locale IN LISTS TAVRIN_LOCALES)
    set(empty_ts ${res_out}/empty_${locale}.ts)
    file(CONFIGURE OUTPUT ${empty_ts} CONTENT
         "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n<TS version=\"2.1\" language=\"${locale}\"></TS>\n")
    file(GLOB area_ts CONFIGURE_DEPENDS
         ${CMAKE_CURRENT_SOURCE_DIR}/resources/translations/*_${locale}.ts)
    list(SORT area_ts)
    set(qm ${res_out}/language_${locale}.qm)
    add_custom_command(
        OUTPUT ${qm}
        COMMAND Qt6::lrelease -silent ${empty_ts} ${area_ts} -qm ${qm}
        DEPENDS ${empty_ts} ${area_ts}
        COMMENT "Merging the ${locale} translations"
        VERBATIM)
    list(APPEND qm_files ${qm})
    string(APPEND languages_qrc "    <file>language_${locale}.qm</file>\n")
endforeach()
string(APPEND languages_qrc "  </qresource>\n</RCC>\n")
file(CONFIGURE OUTPUT ${res_out}/languages.qrc CONTENT "${languages_qrc}")
add_custom_command(
    OUTPUT ${res_out}/qrc_tavrin_languages.cpp
    # Uncompressed, so a translator reads its catalogue in place instead of copying all ten.
    COMMAND Qt6::rcc --name tavrin_languages --no-compress
            --output ${res_out}/qrc_tavrin_languages.cpp ${res_out}/languages.qrc
    DEPENDS ${res_out}/languages.qrc ${qm_files}
    VERBATIM)

set(TAVRIN_GENERATED_RESOURCES ${res_out}/qrc_tavrin_images.cpp
                               ${res_out}/qrc_tavrin_languages.cpp)
set_source_files_properties(${TAVRIN_GENERATED_RESOURCES} PROPERTIES SKIP_AUTOGEN ON)

# Installed data (Paths::dataDir): USB descriptor and EDID files under share/tavrin/usb. The
# build tree gets a copy in the same place relative to bin/, so an uninstalled binary finds
# them too.
file(GLOB_RECURSE usb_data RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}/resources/usb CONFIGURE_DEPENDS
     ${CMAKE_CURRENT_SOURCE_DIR}/resources/usb/*)
foreach(file IN LISTS usb_data)
    configure_file(resources/usb/${file}
                   ${PROJECT_BINARY_DIR}/${CMAKE_INSTALL_DATADIR}/tavrin/usb/${file} COPYONLY)
endforeach()
if(usb_data)
    install(DIRECTORY resources/usb/ DESTINATION ${CMAKE_INSTALL_DATADIR}/tavrin/usb)
endif()
