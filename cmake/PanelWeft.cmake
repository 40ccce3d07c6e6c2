# Build helpers shared by every component.
#
# The staged program folder build/PanelWeft holds everything the designer and
# the simulation programs need at run time; running from it needs nothing else.

set(PW_PROGRAM_DIR "${CMAKE_BINARY_DIR}/PanelWeft" CACHE INTERNAL "Staged program folder")
file(MAKE_DIRECTORY "${PW_PROGRAM_DIR}")

# Everything that must be staged before the program can run hangs off this target.
if(NOT TARGET pw_stage)
    add_custom_target(pw_stage ALL)
endif()

# pw_stage_executable(<target> [SUBDIR <dir>])
# Places an executable in the program folder (or a subfolder of it).
function(pw_stage_executable target)
    cmake_parse_arguments(ARG "" "SUBDIR" "" ${ARGN})
    set(dir "${PW_PROGRAM_DIR}")
    if(ARG_SUBDIR)
        set(dir "${PW_PROGRAM_DIR}/${ARG_SUBDIR}")
    endif()
    set_target_properties(${target} PROPERTIES
        RUNTIME_OUTPUT_DIRECTORY "${dir}"
        BUILD_RPATH "$ORIGIN;$ORIGIN/..")
    add_dependencies(pw_stage ${target})
endfunction()

# pw_add_staged_library(<target> OUTPUT_NAME <file base> [SUBDIR <dir>] SOURCES ...)
# A shared library loaded by absolute path from the program folder, named
# exactly <file base>.so (no "lib" prefix).
function(pw_add_staged_library target)
    cmake_parse_arguments(ARG "" "OUTPUT_NAME;SUBDIR" "SOURCES" ${ARGN})
    set(dir "${PW_PROGRAM_DIR}")
    if(ARG_SUBDIR)
        set(dir "${PW_PROGRAM_DIR}/${ARG_SUBDIR}")
    endif()
    add_library(${target} SHARED ${ARG_SOURCES})
    set_target_properties(${target} PROPERTIES
        PREFIX ""
        OUTPUT_NAME "${ARG_OUTPUT_NAME}"
        LIBRARY_OUTPUT_DIRECTORY "${dir}"
        CXX_VISIBILITY_PRESET hidden
        C_VISIBILITY_PRESET hidden
        VISIBILITY_INLINES_HIDDEN ON)
    add_dependencies(pw_stage ${target})
endfunction()

# pw_add_data_files(DEST <subdir of the program folder> BASE <source dir> FILES ...)
# Copies data files into the program folder, keeping their paths relative to BASE.
function(pw_add_data_files)
    cmake_parse_arguments(ARG "" "DEST;BASE" "FILES" ${ARGN})
    if(NOT ARG_BASE)
        set(ARG_BASE "${CMAKE_CURRENT_SOURCE_DIR}")
    endif()
    set(outputs)
    foreach(file IN LISTS ARG_FILES)
        get_filename_component(abs "${file}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
        file(RELATIVE_PATH rel "${ARG_BASE}" "${abs}")
        if(ARG_DEST)
            set(out "${PW_PROGRAM_DIR}/${ARG_DEST}/${rel}")
        else()
            set(out "${PW_PROGRAM_DIR}/${rel}")
        endif()
        add_custom_command(OUTPUT "${out}"
            COMMAND ${CMAKE_COMMAND} -E copy_if_different "${abs}" "${out}"
            DEPENDS "${abs}" VERBATIM)
        list(APPEND outputs "${out}")
    endforeach()
    string(MD5 tag "${CMAKE_CURRENT_SOURCE_DIR}${ARG_DEST}${ARG_FILES}")
    string(SUBSTRING "${tag}" 0 10 tag)
    add_custom_target(pw_data_${tag} DEPENDS ${outputs})
    add_dependencies(pw_stage pw_data_${tag})
endfunction()

# pw_render_svg(DEST <subdir> FILES a.svg ... [WIDTH w HEIGHT h])
# Renders SVG drawings to PNG files in the program folder at build time.
function(pw_render_svg)
    cmake_parse_arguments(ARG "" "DEST;WIDTH;HEIGHT" "FILES" ${ARGN})
    set(outputs)
    foreach(file IN LISTS ARG_FILES)
        get_filename_component(abs "${file}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
        get_filename_component(base "${file}" NAME_WE)
        set(out "${PW_PROGRAM_DIR}/${ARG_DEST}/${base}.png")
        set(size)
        if(ARG_WIDTH)
            set(size ${ARG_WIDTH} ${ARG_HEIGHT})
        endif()
        add_custom_command(OUTPUT "${out}"
            COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
                    $<TARGET_FILE:pw_svg2png> "${abs}" "${out}" ${size}
            DEPENDS "${abs}" pw_svg2png VERBATIM)
        list(APPEND outputs "${out}")
    endforeach()
    string(MD5 tag "${CMAKE_CURRENT_SOURCE_DIR}${ARG_DEST}${ARG_FILES}")
    string(SUBSTRING "${tag}" 0 10 tag)
    add_custom_target(pw_svg_${tag} DEPENDS ${outputs})
    add_dependencies(pw_stage pw_svg_${tag})
endfunction()

# pw_sanitizer_environment(<test> [ASAN_OPTIONS <option>...])
# The sanitizer settings of a test in a sanitizer build, appended to what the
# test already sets; the processes the test starts inherit them. A report
# ends the process with an error; leaks are reported at exit, less those of
# Qt and the system named in cmake/lsan.supp. ASAN_OPTIONS adds options of
# this test alone (e.g. allocator_may_return_null=1).
function(pw_sanitizer_environment test)
    cmake_parse_arguments(ARG "" "" "ASAN_OPTIONS" ${ARGN})
    if(PW_SANITIZE MATCHES "address")
        string(JOIN ":" asan detect_leaks=1 halt_on_error=1 ${ARG_ASAN_OPTIONS})
        set_property(TEST ${test} APPEND PROPERTY ENVIRONMENT
            "ASAN_OPTIONS=${asan}"
            "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/cmake/lsan.supp:print_suppressions=0")
    endif()
    if(PW_SANITIZE MATCHES "undefined")
        set_property(TEST ${test} APPEND PROPERTY ENVIRONMENT
            "UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1")
    endif()
    if(PW_SANITIZE MATCHES "thread")
        set_property(TEST ${test} APPEND PROPERTY ENVIRONMENT
            "TSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/cmake/tsan.supp second_deadlock_stack=1")
    endif()
endfunction()

# Environment every test runs in: offscreen Qt, its own writable workspace,
# and the staged program folder for read-only data.
function(pw_test_environment test)
    set(home "${CMAKE_BINARY_DIR}/test-home/${test}")
    set_tests_properties(${test} PROPERTIES ENVIRONMENT
        "QT_QPA_PLATFORM=offscreen;PANELWEFT_HOME=${home};PANELWEFT_PROGRAM_DIR=${PW_PROGRAM_DIR};QT_LOGGING_RULES=qt.qpa.*=false")
    pw_sanitizer_environment(${test})
endfunction()

# A program of the test tree that may be run by hand finds the staged
# program folder when the environment names none (tests/designer/shared/stagedprogram.h).
function(pw_use_staged_program target)
    target_compile_definitions(${target} PRIVATE PW_STAGED_PROGRAM_DIR="${PW_PROGRAM_DIR}")
endfunction()

# pw_add_qt_test(<name> SOURCES ... [LIBS ...] [LABELS ...])
# One Qt Test executable registered with CTest.
function(pw_add_qt_test name)
    cmake_parse_arguments(ARG "" "TIMEOUT" "SOURCES;LIBS;LABELS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE Qt6::Test ${ARG_LIBS})
    # Forms belong to the code under test; tests only include their headers.
    set_target_properties(${name} PROPERTIES BUILD_RPATH "${PW_PROGRAM_DIR}" AUTOUIC OFF)
    add_dependencies(${name} pw_stage)
    add_test(NAME ${name} COMMAND ${name})
    pw_test_environment(${name})
    if(NOT ARG_TIMEOUT)
        set(ARG_TIMEOUT 300)
    endif()
    set_tests_properties(${name} PROPERTIES TIMEOUT ${ARG_TIMEOUT})
    if(ARG_LABELS)
        set_tests_properties(${name} PROPERTIES LABELS "${ARG_LABELS}")
    endif()
endfunction()

# Test programs grouped by folder. Each test of a folder is an OBJECT library
# named as the test, so that target_* calls on the test name keep working: its
# tst_x.cpp is compiled as it is, with its tst_x.moc generated beside it, and
# its `main` (QTEST_MAIN) renamed in the object that the program links. One program per folder
# links them all; its generated main runs the test that its first argument
# names, e.g. `pw_tests_editor editor_scenemodel [test function ...]`. CTest
# still runs every test in its own process with its own environment. A folder
# then has one link, one automatic moc pass and one mocs_compilation instead
# of one per test.
#
# Sources added to a test (target_sources, pw_use_panel_run, object files of
# fixtures) are compiled once into the folder's program instead, with the
# include paths and libraries of every test of the folder.

# _pw_test_program(<program> [LIBS ...]): the folder's program, made once.
function(_pw_test_program program)
    cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
    if(TARGET ${program})
        return()
    endif()
    add_executable(${program})
    target_link_libraries(${program} PRIVATE Qt6::Test ${ARG_LIBS})
    # Forms belong to the code under test; tests only include their headers.
    set_target_properties(${program} PROPERTIES BUILD_RPATH "${PW_PROGRAM_DIR}" AUTOUIC OFF)
    add_dependencies(${program} pw_stage)
    # Completed at the end of the folder, after the calls that add to its tests.
    cmake_language(EVAL CODE "cmake_language(DEFER CALL _pw_finish_test_program [[${program}]])")
endfunction()

# _pw_grouped_test(<program> <name> <tst source> [LIBS ...] [LABELS ...] [TIMEOUT s])
function(_pw_grouped_test program name source)
    cmake_parse_arguments(ARG "" "TIMEOUT" "LIBS;LABELS" ${ARGN})
    string(MAKE_C_IDENTIFIER "${name}" id)
    get_filename_component(base "${source}" NAME_WE)
    set(mocdir "${CMAKE_CURRENT_BINARY_DIR}/${name}_moc")
    add_library(${name} OBJECT "${source}")
    target_link_libraries(${name} PRIVATE Qt6::Test ${ARG_LIBS})
    target_include_directories(${name} PRIVATE "${mocdir}")
    set_target_properties(${name} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF
        PW_TEST_SOURCE "${source}" PW_TEST_ID "${id}")
    qt6_generate_moc("${source}" "${mocdir}/${base}.moc" TARGET ${name})
    target_sources(${name} PRIVATE "${mocdir}/${base}.moc")
    _pw_test_precompiled_headers(${name} LIBS ${ARG_LIBS})
    # The test's own main is renamed in its object rather than by a `main`
    # defined on the command line, which would make the precompiled header
    # unusable; the program links the renamed object.
    set(renamed "${mocdir}/${base}.o")
    add_custom_command(OUTPUT "${renamed}"
        COMMAND "${CMAKE_OBJCOPY}" --redefine-sym main=pw_test_main_${id}
                "$<TARGET_OBJECTS:${name}>" "${renamed}"
        DEPENDS "$<TARGET_OBJECTS:${name}>" VERBATIM)
    target_sources(${program} PRIVATE "${renamed}")
    add_dependencies(${program} ${name})
    set_property(TARGET ${program} APPEND PROPERTY PW_TESTS ${name})

    add_test(NAME ${name} COMMAND ${program} ${name})
    pw_test_environment(${name})
    if(NOT ARG_TIMEOUT)
        set(ARG_TIMEOUT 300)
    endif()
    set_tests_properties(${name} PROPERTIES TIMEOUT ${ARG_TIMEOUT})
    if(ARG_LABELS)
        set_tests_properties(${name} PROPERTIES LABELS "${ARG_LABELS}")
    endif()
endfunction()

# Moves what was added to the folder's tests into its program (each file
# once) and writes the program's main.
function(_pw_finish_test_program program)
    get_target_property(tests ${program} PW_TESTS)
    set(moved)
    set(declarations)
    set(entries)
    foreach(test IN LISTS tests)
        get_target_property(own ${test} PW_TEST_SOURCE)
        get_target_property(id ${test} PW_TEST_ID)
        get_target_property(sources ${test} SOURCES)
        set(keep)
        foreach(src IN LISTS sources)
            if(src STREQUAL own OR src MATCHES "\\.moc$")
                list(APPEND keep "${src}")
            else()
                list(APPEND moved "${src}")
            endif()
        endforeach()
        set_property(TARGET ${test} PROPERTY SOURCES ${keep})
        get_target_property(includes ${test} INCLUDE_DIRECTORIES)
        if(includes)
            target_include_directories(${program} PRIVATE ${includes})
        endif()
        get_target_property(libs ${test} LINK_LIBRARIES)
        if(libs)
            target_link_libraries(${program} PRIVATE ${libs})
        endif()
        string(APPEND declarations "extern \"C\" int pw_test_main_${id}(int, char**);\n")
        string(APPEND entries "    { \"${test}\", pw_test_main_${id} },\n")
    endforeach()
    if(moved)
        list(REMOVE_DUPLICATES moved)
        target_sources(${program} PRIVATE ${moved})
    endif()
    set(main "${CMAKE_CURRENT_BINARY_DIR}/${program}_main.cpp")
    file(CONFIGURE OUTPUT "${main}" @ONLY CONTENT [[
// Generated by cmake/PanelWeft.cmake: runs the test that the first argument
// names, with the remaining arguments. Each test's main was renamed in its
// object file, so it keeps main's unmangled name.
#include <cstdio>
#include <cstring>

@declarations@
namespace {
struct Entry
{
    const char* name;
    int (*run)(int, char**);
};
const Entry kTests[] = {
@entries@};
} // namespace

int main(int argc, char** argv)
{
    if (argc >= 2) {
        for (const Entry& test : kTests) {
            if (std::strcmp(argv[1], test.name) == 0) {
                argv[1] = argv[0];
                return test.run(argc - 1, argv + 1);
            }
        }
    }
    std::fprintf(stderr, "usage: %s TEST [arguments of the test]\ntests:\n", argv[0]);
    for (const Entry& test : kTests)
        std::fprintf(stderr, "  %s\n", test.name);
    return 2;
}
]])
    target_sources(${program} PRIVATE "${main}")
endfunction()

# pw_add_qt_tests(PREFIX <prefix> [LIBS ...]) adds one test per tst_*.cpp in
# the calling folder, named <prefix>_<file name without tst_>, all in the
# program pw_tests_<prefix>.
function(pw_add_qt_tests)
    cmake_parse_arguments(ARG "" "PREFIX" "LIBS;LABELS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/tst_*.cpp")
    file(GLOB helpers CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*_fixture.cpp"
                                          "${CMAKE_CURRENT_SOURCE_DIR}/*_fixture.h")
    set(program pw_tests_${ARG_PREFIX})
    _pw_test_program(${program} LIBS ${ARG_LIBS})
    # The fixtures are compiled once and their objects linked into the
    # folder's program, static registrations included; other folders' tests
    # take the objects too.
    if(helpers)
        set(fixtures ${ARG_PREFIX}_test_fixtures)
        add_library(${fixtures} OBJECT ${helpers})
        target_link_libraries(${fixtures} PUBLIC Qt6::Test ${ARG_LIBS})
        set_target_properties(${fixtures} PROPERTIES AUTOUIC OFF)
        _pw_test_precompiled_headers(${fixtures} LIBS ${ARG_LIBS})
        target_sources(${program} PRIVATE $<TARGET_OBJECTS:${fixtures}>)
    endif()
    foreach(src IN LISTS sources)
        get_filename_component(base "${src}" NAME_WE)
        string(REGEX REPLACE "^tst_" "" base "${base}")
        _pw_grouped_test(${program} ${ARG_PREFIX}_${base} "${src}"
                         LIBS ${ARG_LIBS} LABELS ${ARG_LABELS})
    endforeach()
endfunction()

# pw_add_subfolders(): adds every direct subfolder of the calling folder that
# has a CMakeLists.txt, so a component is added by creating its folder.
function(pw_add_subfolders)
    file(GLOB children LIST_DIRECTORIES true "${CMAKE_CURRENT_SOURCE_DIR}/*")
    foreach(child IN LISTS children)
        if(IS_DIRECTORY "${child}" AND EXISTS "${child}/CMakeLists.txt")
            add_subdirectory("${child}")
        endif()
    endforeach()
endfunction()

# pw_qt_precompiled_headers(<target>)
# Precompiles the Qt class headers that most of the designer's files include
# (C++ sources only). Parsing them is about half of a unit's compile time; a
# header of these few classes (not the umbrella modules) takes about a third
# off each unit. PW_PCH=OFF builds without it, e.g. to check that every file
# includes what it uses.
set(PW_QT_PCH_HEADERS
    <QByteArray> <QCheckBox> <QColor> <QComboBox> <QCoreApplication> <QDataStream>
    <QDebug> <QDialog> <QDialogButtonBox> <QDir> <QFile> <QFileInfo> <QGraphicsItem>
    <QGraphicsScene> <QGraphicsView> <QGridLayout> <QGroupBox> <QHBoxLayout> <QHash>
    <QHeaderView> <QLabel> <QLineEdit> <QList> <QMap> <QPainter> <QPushButton>
    <QRadioButton> <QRegularExpression> <QSpinBox> <QString> <QStringList> <QTabWidget>
    <QTableWidget> <QUndoStack> <QVBoxLayout> <QVector> <QWidget> <QtEndian>
    <algorithm> <functional> <memory> <vector>)
function(pw_qt_precompiled_headers target)
    if(NOT PW_PCH)
        return()
    endif()
    set(headers)
    foreach(h IN LISTS PW_QT_PCH_HEADERS)
        list(APPEND headers "$<$<COMPILE_LANGUAGE:CXX>:${h}>")
    endforeach()
    target_precompile_headers(${target} PRIVATE ${headers})
endfunction()

# _pw_test_precompiled_headers(<object library> [LIBS ...])
# The tests' units share a precompiled header of the Qt headers they use most:
# parsing those is most of a test unit's compile. GCC takes a precompiled
# header only where every macro it saw is defined as when it was made, so
# there is one header for the tests of the designer (its Qt modules) and one
# for the tests of QtCore alone, made by targets of their own without Qt
# Test's per-folder QT_TESTCASE_* definitions; QtTest itself stays out of it
# for the same reason, and a test's main is renamed after its compile. _REENTRANT, which the runtime's SDL2 adds to some
# tests, is given to all of them alike. Any other difference makes GCC refuse
# the header with -Winvalid-pch, an error where warnings are.
set(PW_TEST_PCH_HEADERS <QtCore> ${PW_QT_PCH_HEADERS} <QAction> <QApplication> <QImage>
    <QMenu> <QPainterPath> <QPixmap> <QTreeWidget>)
set(PW_TEST_PCH_CORE_HEADERS <QtCore> <algorithm> <functional> <memory> <vector>)
function(_pw_test_precompiled_headers target)
    cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
    if(NOT PW_PCH)
        return()
    endif()
    if("PanelWeftDesigner" IN_LIST ARG_LIBS)
        set(pch pw_test_pch_designer)
        set(libs PanelWeftDesigner)
        set(list PW_TEST_PCH_HEADERS)
    else()
        set(pch pw_test_pch_core)
        set(libs Qt6::Core)
        set(list PW_TEST_PCH_CORE_HEADERS)
    endif()
    if(NOT TARGET ${pch})
        set(source "${CMAKE_BINARY_DIR}/tests/${pch}.cpp")
        file(CONFIGURE OUTPUT "${source}" CONTENT "// The tests' precompiled header is made with this unit.\n")
        add_library(${pch} OBJECT "${source}")
        target_link_libraries(${pch} PRIVATE ${libs})
        target_compile_definitions(${pch} PRIVATE _REENTRANT)
        set_target_properties(${pch} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
        set(headers)
        foreach(h IN LISTS ${list})
            list(APPEND headers "$<$<COMPILE_LANGUAGE:CXX>:${h}>")
        endforeach()
        target_precompile_headers(${pch} PRIVATE ${headers})
    endif()
    target_compile_definitions(${target} PRIVATE _REENTRANT)
    target_precompile_headers(${target} REUSE_FROM ${pch})
endfunction()
