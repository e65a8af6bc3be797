# The `resources` target fills the folder that ships beside the programs: fonts, and pictures rendered from SVG.

set(FUVO_RESOURCES ${CMAKE_BINARY_DIR}/resources)

find_package(Qt6 REQUIRED COMPONENTS Gui Svg)
add_executable(render-pictures tools/render_pictures/main.cpp)
target_link_libraries(render-pictures PRIVATE Qt6::Gui Qt6::Svg)

function(fuvo_font name source)
    if(NOT EXISTS ${source})
        message(FATAL_ERROR "The font ${source} is missing; run scripts/setup.")
    endif()
    configure_file(${source} ${FUVO_RESOURCES}/fonts/${name}.ttf COPYONLY)
endfunction()

block()
    set(npm ${PROJECT_SOURCE_DIR}/fonts/node_modules)
    set(debian /usr/share/fonts/truetype)
    foreach(face 300Light 400Regular 600SemiBold 700Bold)
        string(SUBSTRING ${face} 3 -1 weight)
        fuvo_font(Quicksand-${weight} ${npm}/@expo-google-fonts/quicksand/${face}/Quicksand_${face}.ttf)
    endforeach()
    foreach(weight Light Regular Medium Bold)
        fuvo_font(Roboto-${weight} ${debian}/roboto/unhinted/RobotoTTF/Roboto-${weight}.ttf)
    endforeach()
    fuvo_font(RobotoCondensed-Regular ${debian}/roboto/unhinted/RobotoCondensed-Regular.ttf)
    fuvo_font(ionicons ${npm}/ionicons/fonts/ionicons.ttf)
    fuvo_font(NotoColorEmoji ${debian}/noto/NotoColorEmoji.ttf)
endblock()

# Renders the pictures in a folder of the sources to the same folder among the resources.
function(fuvo_pictures folder)
    string(MAKE_C_IDENTIFIER ${folder} name)
    file(GLOB_RECURSE pictures CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.svg)
    add_custom_command(
        OUTPUT ${name}.stamp
        COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 QT_LOGGING_RULES=default.warning=false
                $<TARGET_FILE:render-pictures> ${PROJECT_SOURCE_DIR}/${folder} ${FUVO_RESOURCES}/${folder}
        COMMAND ${CMAKE_COMMAND} -E touch ${name}.stamp
        DEPENDS render-pictures ${pictures}
        COMMENT "Rendering ${folder}")
    target_sources(resources PRIVATE ${CMAKE_BINARY_DIR}/${name}.stamp)
endfunction()

add_custom_target(resources)
fuvo_pictures(app/images)
fuvo_pictures(app_custom/images)
fuvo_pictures(libs/ui_framework/ui_framework/images)
