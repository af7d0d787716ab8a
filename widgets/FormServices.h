#pragma once

// Window services several windows share: the registry of loaded windows (in load order, the
// main window first, across child and top-level windows), finding an open window by caption,
// refreshing the file fields after a problem file was opened or closed, centring, frame sizes,
// the button-face background, the tiled background and the program's version.

#include "core/FormServices.h"

#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <vector>

class QMdiSubWindow;

namespace marovin {

// The windows the program has loaded, oldest first. A window registers itself when it loads and
// leaves the list when it is destroyed.
class WindowRegistry {
public:
    static WindowRegistry& Instance();

    void Register(QWidget* window);
    void Unregister(QWidget* window);
    // Loaded windows in load order; destroyed ones have already left.
    std::vector<QWidget*> Loaded() const;
    void Clear() { m_windows.clear(); }

private:
    std::vector<QPointer<QWidget>> m_windows;
};

// Whether a window other than the first loaded one (the main window) has exactly this caption,
// minimised or not.
bool IsFormOpen(const QString& caption);
// The newest such window, or null.
QWidget* FindLoadedForm(const QString& caption);

// The MDI subwindow that is the window or holds it, or null for a window outside the MDI area;
// and what stands on the screen for the window: that subwindow, else the window itself.
QMdiSubWindow* SubWindowOf(QWidget* window);
QWidget* HostOf(QWidget* window);

// Unloads a window at once as far as the program can see it (it leaves the registry, so it is
// no longer found open, and disappears), and frees it once the command that may still run in
// it is over.
void UnloadWindow(QWidget* window);

// What the file services need of the main window: its status-bar file fields and File menu.
class FileStateView {
public:
    virtual ~FileStateView() = default;
    virtual void StatBarInitialize() = 0;
    virtual void InitMenu() = 0;
};

// After a problem file was opened or closed: the status bar's file name and count, then the
// File menu.
void RefreshFileState(FileStateView& mainWindow);

// Minimises a child window (its MDI subwindow when it has one) and leaves the window that was in
// front as it was.
void MinimiseWindow(QWidget* window);

// Puts the window, frame included, in the middle of its screen.
void CenterForm(QWidget& window);

// Frame kinds of a window, and the sizes of its frame and caption in pixels. An unsupported
// kind is reported ("Encountered Error #11" / "#10") and the sizing frame's size is used.
enum class BorderStyle : std::int16_t {
    None = 0,
    FixedSingle = 1,
    Sizable = 2,
    FixedDialog = 3,
    FixedToolWindow = 4,
    SizableToolWindow = 5,
};
std::int16_t BorderHeight(BorderStyle style);
std::int16_t BorderWidth(BorderStyle style);
std::int16_t CaptionHeight();

// A picture box's or window's background: the system button-face colour.
void UseButtonFace(QWidget& widget);

// The number the program's background bitmap has always had.
inline constexpr int kBackgroundBitmap = 202;

// The background bitmap: 800 x 600 pixels of a pale blue-grey ground under a faint grid, painted
// at run time for a screen of the given density.
QPixmap BackgroundBitmap(qreal devicePixelRatio = 1.0);

// A background of copies of one picture, laid out as a grid that covers the given area (in
// twips, as the windows' designs give it).
class TiledBackground : public QWidget {
public:
    TiledBackground(const QPixmap& tile, std::int32_t heightTwips, std::int32_t widthTwips,
                    QWidget* parent = nullptr);
    const TileGrid& Grid() const { return m_grid; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_tile;
    TileGrid m_grid;
};

// Copies of the background bitmap over an area of the screen's size, behind everything else
// `window` holds: the ground of the selection windows, the problem window, the worksheet and the
// graphsheet. The controls made after it stand in front of it too.
void TileBackground(QWidget& window);

// "Version 2.0.0": the word and the program's major, minor and patch numbers.
QString VersionText();

} // namespace marovin
