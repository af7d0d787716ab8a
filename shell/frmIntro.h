#pragma once

// The introduction window: a page opened from the title screen (the introduction) or from the
// mode window (the index of the text pages), which returns to the window that opened it.

#include "shell/PageWindow.h"

#include <QPointer>

namespace marovin {

class frmIntro final : public PageWindow {
    Q_OBJECT

public:
    frmIntro(frmMain& main, ShellCommands* commands, QWidget* parent = nullptr);

    void setBackForm(QWidget* frmBackForm) { m_backForm = frmBackForm; }
    void setURL(const QString& urlStr) { m_url = urlStr; }
    // Loads the window: maximised, the page.
    void Load();
    // Back to the window that opened it, which is enabled and maximised; this window goes.
    void FormPrev() override;

    void Activate() override;
    bool MenuClick(std::int16_t menuIdx) override;
    bool TBMessage(std::int16_t btn) override;
    void UpdateStatBar() override;

protected:
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QPointer<QWidget> m_backForm;
    QString m_url;
};

} // namespace marovin
