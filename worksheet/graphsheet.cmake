# The graphsheet and its parameters dialog. Included from the top directory: paths are relative to it.
find_package(Qt6 6.4 REQUIRED COMPONENTS Charts)
target_sources(marovin_worksheet PRIVATE
    worksheet/frmGraph.h
    worksheet/frmGraph.cpp
    worksheet/frmGraph_plot.cpp
    worksheet/frmGraphParameters.h
    worksheet/frmGraphParameters.cpp
)
target_link_libraries(marovin_worksheet PUBLIC Qt6::Charts)
