#pragma once

// The picture buttons of the main window (toolbar, sidebar), the title screen and the other
// windows' icons. A strip of our own rather than a QToolBar: the layouts are fixed grids placed
// by hand, and a button needs a third state, active, for the window in front. Owners drive a bar
// by short keys from their tables and hear back the key clicked or pointed at.

#include <QHash>
#include <QIcon>
#include <QPoint>
#include <QString>
#include <QWidget>

#include <optional>

class QToolButton;

namespace marovin {

// A button picture from resources/buttons, by name without ".svg" ("prev", "calc", ...). Null
// when there is no such picture.
QIcon ButtonIcon(const QString& name);

// A strip of flat picture buttons: the main window's toolbar and sidebar and the title screen's
// row all use it. The owner places each button by hand (the layouts are fixed grids) and knows it
// by a short key, which is what the signals report. A button has three states: normal, disabled,
// and active, which marks the button of the window in front by keeping it pressed in while still
// taking clicks (a click on it brings that window forward again).
class ButtonBar : public QWidget {
    Q_OBJECT

public:
    enum State { Normal = 0, Disabled = 1, Active = 2 };

    static constexpr int kButtonSize = 46;
    static constexpr int kIconSize = 32;

    explicit ButtonBar(QWidget* parent = nullptr);

    // Adding a key a second time moves and repaints the button it already has.
    void AddButton(const QString& key, const QString& picture, QPoint position,
                   const QString& toolTip);

    // Unknown keys are ignored: the owner drives the bars from tables and a bar may lack a key.
    void SetToolTip(const QString& key, const QString& toolTip);
    void SetState(const QString& key, int state);
    // Normal for an unknown key.
    int State(const QString& key) const;

    QToolButton* Button(const QString& key) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void ButtonClick(const QString& key);
    // The pointer came onto a button (the owner shows that button's hint).
    void MouseMove(const QString& key);
    // The pointer is no longer over any button (the owner clears the hint).
    void MouseExit();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    struct Entry {
        QToolButton* button = nullptr;
        int state = Normal;
    };

    std::optional<QString> KeyOf(const QObject* button) const;
    bool PointerOverAnotherButton(const QToolButton* left) const;
    void ApplyState(const Entry& entry);
    void OnClicked(const QString& key);

    QHash<QString, Entry> m_buttons;
    // The button the pointer is over, so a leave is reported once however it is seen.
    QToolButton* m_hovered = nullptr;
};

} // namespace marovin
