#include "shell/ChildForm.h"

#include "widgets/FormServices.h"

#include <QString>

namespace marovin {
namespace child_form {
namespace {

// The caption of the aid window a sidebar key (11-16) shows.
QString AidCaption(std::int16_t sidebarKey) {
    switch (sidebarKey) {
    case 11:
        return QStringLiteral("Worksheet");
    case 12:
        return QStringLiteral("Graphsheet");
    case 13:
        return QStringLiteral("ZavAide");
    case 14:
        return QStringLiteral("ZavDoc");
    case 15:
        return QStringLiteral("ZavHelp");
    case 16:
        return QStringLiteral("ZavText");
    default:
        return {};
    }
}

} // namespace
} // namespace child_form

void PassOnToTheProblemWindow(ChildForm& problem, QWidget* self, std::int16_t sidebarKey,
                              std::int16_t menuIdx) {
    if (sidebarKey != 0) {
        problem.SBClick(sidebarKey, self);
    }
    // A window the problem lacks has been said missing by the sidebar command: the problem
    // window's own command would only say it again.
    const QString aid = child_form::AidCaption(sidebarKey);
    if (menuIdx >= 21 && menuIdx <= 26 && !aid.isEmpty() && !IsFormOpen(aid)) {
        return;
    }
    problem.MenuClick(menuIdx);
}

} // namespace marovin
