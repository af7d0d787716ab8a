# The worksheet and graphsheet windows. Included from the top directory: paths are relative to it.
target_sources(marovin_worksheet PRIVATE
    worksheet/frmWork.h
    worksheet/frmWork.cpp
    worksheet/frmWork_layout.cpp
    worksheet/frmWork_values.cpp
)
