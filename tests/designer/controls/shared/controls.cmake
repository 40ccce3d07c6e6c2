# Shared by the control test folders. The fixtures of this folder lie outside
# every folder's *_fixture glob, so each test takes only those it uses.
set(PW_CONTROLS_SHARED "${CMAKE_CURRENT_LIST_DIR}")

# The panel's frame compared with the designer's picture of the screen.
function(pw_use_panel_picture test)
    target_sources(${test} PRIVATE "${PW_CONTROLS_SHARED}/panelpicture_fixture.cpp")
    target_include_directories(${test} PRIVATE "${PW_CONTROLS_SHARED}/..")
endfunction()

# A test that compiles screens without a window and runs them on the panel.
function(pw_use_panel_run test)
    target_sources(${test} PRIVATE "${PW_CONTROLS_SHARED}/panelrun_fixture.cpp")
    target_include_directories(${test} PRIVATE "${PW_CONTROLS_SHARED}/..")
    pw_use_panel_picture(${test})
endfunction()

# Each tst_*.cpp of the calling folder as the test <prefix>_<name> of a
# control in a main window with a project, with the editor's fixtures; all
# of them in the program pw_tests_<prefix>_window (cmake/PanelWeft.cmake).
function(pw_add_control_window_tests prefix)
    file(GLOB tests CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/tst_*.cpp")
    set(program pw_tests_${prefix}_window)
    _pw_test_program(${program} LIBS PanelWeftDesigner)
    target_sources(${program} PRIVATE $<TARGET_OBJECTS:editor_test_fixtures>
                   "${PW_CONTROLS_SHARED}/controlwindow_fixture.cpp")
    foreach(src IN LISTS tests)
        get_filename_component(base "${src}" NAME_WE)
        string(REGEX REPLACE "^tst_" "" base "${base}")
        _pw_grouped_test(${program} ${prefix}_${base} "${src}" LIBS PanelWeftDesigner)
        target_include_directories(${prefix}_${base} PRIVATE
            "${CMAKE_SOURCE_DIR}/tests/designer/editor" "${PW_CONTROLS_SHARED}/..")
    endforeach()
endfunction()

# A picture program of the calling folder (not a test) on the editor's fixtures.
function(pw_add_control_window_shot name source)
    add_executable(${name} ${source} $<TARGET_OBJECTS:editor_test_fixtures>)
    target_link_libraries(${name} PRIVATE PanelWeftDesigner Qt6::Test)
    target_include_directories(${name} PRIVATE "${CMAKE_SOURCE_DIR}/tests/designer/editor")
    set_target_properties(${name} PROPERTIES BUILD_RPATH "${PW_PROGRAM_DIR}" AUTOUIC OFF)
    add_dependencies(${name} pw_stage)
endfunction()

# An item test with a project picture library but no window.
function(pw_use_library_host test)
    target_sources(${test} PRIVATE "${PW_CONTROLS_SHARED}/libraryhost_fixture.cpp")
    target_include_directories(${test} PRIVATE "${PW_CONTROLS_SHARED}/..")
endfunction()

# A test that hands the panel mouse events through its window (SDL's dummy
# video driver): the runtime tests' window fixture.
function(pw_use_panel_window test)
    target_include_directories(${test} PRIVATE "${CMAKE_SOURCE_DIR}/tests/runtime/parts")
endfunction()
