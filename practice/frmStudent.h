#pragma once

// The mode window "Choose a Mode": the first step from the title screen towards problems. Its
// four picture buttons set the run mode and open the topic window (Practice, Test,
// Practitioner), or open the index of the text pages (Reference). While the window it opened is
// up it stays minimised and disabled; that window's Previous brings it back.

#include "practice/SelectionWindow.h"

#include <cstdint>
#include <optional>

class QResizeEvent;

namespace marovin {

// Where the mode window's title and its two-by-two grid of buttons go, in twips.
struct ModeLayout {
    std::int32_t titleLeft = 0;
    std::int32_t leftColumn = 0;
    std::int32_t rightColumn = 0;
    std::int32_t upperRow = 0;
    std::int32_t lowerRow = 0;
};

// For a client area in twips; nothing when it is too small, and the window then keeps its
// previous layout. The grid is centred in the height, but starts no higher than a gap under the
// heading. The grid is centred as if the columns stood 300 twips apart, though they
// stand 150 apart, so it reaches from the middle - 3810 to the middle + 3660.
std::optional<ModeLayout> LayoutModeWindow(std::int32_t clientWidth, std::int32_t clientHeight);

class frmStudent final : public SelectionWindow {
    Q_OBJECT

public:
    // Design sizes, in twips.
    static constexpr std::int32_t kTitleTop = 600;
    static constexpr std::int32_t kTitleWidth = 400 * kTwipsPerPixel;
    static constexpr std::int32_t kTitleHeight = 80 * kTwipsPerPixel;
    static constexpr std::int32_t kButtonWidth = 3660;
    static constexpr std::int32_t kButtonHeight = 975;
    static constexpr std::int32_t kButtonGap = 150;

    // The title screen's Run: a fresh mode window, opened maximised in the main window.
    static frmStudent* Show(frmMain& main, SelectionServices services);
    // The loaded mode window, if any.
    static frmStudent* Instance();

    frmStudent(frmMain& main, SelectionServices services, QWidget* parent = nullptr);
    ~frmStudent() override;

    // ChildForm.
    bool MenuClick(std::int16_t menuIdx) override;
    bool TBClick(std::int16_t btn) override;
    bool TBMessage(std::int16_t btn) override;
    void UpdateStatBar() override;
    // Back to the title screen; this window is unloaded.
    void FormPrev() override;
    void Activate() override;

    PictureBox* picTitle() const { return m_picTitle; }
    PictureButton* cmdPractice() const { return m_cmdPractice; }
    PictureButton* cmdTest() const { return m_cmdTest; }
    PictureButton* cmdPractitioner() const { return m_cmdPractitioner; }
    PictureButton* cmdReference() const { return m_cmdReference; }

protected:
    void Deactivate() override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    PictureButton* MakeButton(ModeFace face);
    // Practice, Test and Practitioner: the run mode first, since the topic window picks its
    // pictures by it as it loads.
    void ChooseMode(RunMode mode);
    // A test keeps no problem file: a save file left open from practice is closed before it,
    // with the problems it holds, and the student is told.
    void CloseSaveFileForTest();
    void ShowReference();
    // Once the title screen has handed over: it minimised, this window in front.
    void SettleAfterTitle();
    void TBInit();
    void MenuInit();
    void ShowControls(bool shown);
    void LayOut();

    SelectionServices m_services;
    PictureBox* m_picTitle;
    PictureButton* m_cmdPractice;
    PictureButton* m_cmdTest;
    PictureButton* m_cmdPractitioner;
    PictureButton* m_cmdReference;
};

} // namespace marovin
