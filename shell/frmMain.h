#pragma once

#include <QMainWindow>

namespace marovin {

// The program's main window: the frame that holds every problem, worksheet and reference page.
class frmMain : public QMainWindow {
    Q_OBJECT

public:
    explicit frmMain(QWidget* parent = nullptr);
};

} // namespace marovin
