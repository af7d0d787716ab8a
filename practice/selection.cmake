# The windows that choose what to practise: mode, topics, sub-topics and test preferences.
# Included from the top directory: paths are relative to it.
target_sources(marovin_practice PRIVATE
    practice/SelectionPictures.cpp
    practice/SelectionPictures.h
    practice/SelectionWindow.cpp
    practice/SelectionWindow.h
    practice/frmStudent.cpp
    practice/frmStudent.h
    practice/frmTopic.cpp
    practice/frmTopic.h
    practice/frmConfigureTestMode.cpp
    practice/frmConfigureTestMode.h
    practice/frmSubTopic.cpp
    practice/frmSubTopic.h
    practice/frmSubTopic_layout.cpp)
