#include "widgets/UpDown.h"

#include <QSizePolicy>
#include <QToolButton>
#include <QVBoxLayout>

namespace marovin {
namespace up_down {
namespace {

QToolButton* makeArrow(Qt::ArrowType arrow, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setArrowType(arrow);
    button->setAutoRepeat(true);
    button->setFocusPolicy(Qt::NoFocus);
    // Half the height of the box beside it each; the width stays that of a narrow arrow.
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    button->setIconSize(QSize(8, 8));
    return button;
}

} // namespace
} // namespace up_down

UpDown::UpDown(QWidget* parent)
    : QWidget(parent), m_up(up_down::makeArrow(Qt::UpArrow, this)),
      m_down(up_down::makeArrow(Qt::DownArrow, this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_up);
    layout->addWidget(m_down);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);

    connect(m_up, &QToolButton::clicked, this, &UpDown::upClicked);
    connect(m_down, &QToolButton::clicked, this, &UpDown::downClicked);
}

} // namespace marovin
