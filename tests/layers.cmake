# The layers' include rule, proved by the build itself: for each case a file of one library
# includes one header, and the case holds when the compiler finds the header (a layer at or
# below the library's) or reports it missing (a higher layer, or a folder the library does not
# link). Included from tests/CMakeLists.txt.

function(marovin_include_check name library header reachable)
    set(source "${CMAKE_CURRENT_BINARY_DIR}/layer_checks/${name}.cpp")
    file(GENERATE OUTPUT "${source}" CONTENT "#include ${header}\n")
    add_library(${name} OBJECT EXCLUDE_FROM_ALL "${source}")
    target_link_libraries(${name} PRIVATE ${library})
    add_test(NAME layers.${name}
             COMMAND ${CMAKE_COMMAND} --build "${CMAKE_BINARY_DIR}" --target ${name})
    # One build at a time in the build folder.
    set_tests_properties(layers.${name} PROPERTIES RESOURCE_LOCK marovin_build_folder)
    if(reachable)
        set_tests_properties(layers.${name} PROPERTIES
            FAIL_REGULAR_EXPRESSION "error:")
    else()
        set_tests_properties(layers.${name} PROPERTIES
            PASS_REGULAR_EXPRESSION "No such file or directory|file not found")
    endif()
endfunction()

marovin_include_check(core_sees_no_family marovin_core "\"templates/GetClassFromTemplate.h\"" FALSE)
marovin_include_check(core_sees_no_qt marovin_core "<QString>" FALSE)
marovin_include_check(templates_see_core marovin_templates "\"core/ProblemSession.h\"" TRUE)

if(MAROVIN_WITH_UI)
    marovin_include_check(widgets_see_core marovin_widgets "\"core/ProblemSession.h\"" TRUE)
    marovin_include_check(widgets_see_no_shell marovin_widgets "\"shell/frmMain.h\"" FALSE)
    marovin_include_check(shell_sees_widgets marovin_shell "\"widgets/ButtonBar.h\"" TRUE)
    marovin_include_check(shell_sees_no_practice marovin_shell "\"practice/frmProb.h\"" FALSE)
    marovin_include_check(shell_sees_no_worksheet marovin_shell "\"worksheet/frmWork.h\"" FALSE)
    marovin_include_check(shell_sees_no_calculator marovin_shell "\"calculator/frmCalc.h\"" FALSE)
    marovin_include_check(shell_sees_no_app marovin_shell "\"app/Program.h\"" FALSE)
    marovin_include_check(practice_sees_shell marovin_practice "\"shell/frmMain.h\"" TRUE)
    marovin_include_check(practice_sees_no_worksheet marovin_practice "\"worksheet/frmWork.h\""
                          FALSE)
    marovin_include_check(worksheet_sees_no_practice marovin_worksheet "\"practice/frmProb.h\""
                          FALSE)
    marovin_include_check(calculator_sees_no_shell marovin_calc_window "\"shell/frmMain.h\"" FALSE)
    marovin_include_check(app_sees_every_window marovin_app "\"practice/frmProb.h\"" TRUE)
endif()
