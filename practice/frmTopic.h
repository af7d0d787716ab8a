#pragma once

// The topic window "Choose One or More Topics": the second step. Ten picture check boxes in a
// centred column, one per topic, each showing its topic's name (plain while unchecked, in the
// run mode's colour while checked). Next collects the checked topics, in table order, into the
// global TopicList and opens the sub-topic window; Previous goes back to the mode window.

#include "practice/SelectionWindow.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

class QFrame;
class QResizeEvent;
class QScrollBar;
class QTimer;

namespace marovin {

// One row of the topic table. Nothing on screen is drawn from the title: the faces show it.
struct TopicEntry {
    QString title;
    std::int16_t topicNumber = 0;
    // The first of the topic's four faces: plain, then Practice, Practitioner and Test.
    std::int16_t faceId = 0;
};

// What the topic list's resize layout starts from, in twips.
struct TopicListFrame {
    std::int32_t clientWidth = 0;
    std::int32_t clientHeight = 0;
    std::int32_t titleTop = 0;
    std::int32_t titleWidth = 0;
    std::int32_t titleHeight = 0;
    std::int32_t frameTop = 0;
    // The frame's width as it stands, with the scroll bar's width while that shows.
    std::int32_t frameWidth = 0;
    // The frame's border on each side.
    std::int32_t frameBorder = 0;
    std::int16_t totalHeight = 0;
    std::int16_t boxCount = 0;
    std::int32_t boxHeight = 0;
    bool scrollShown = false;
    std::int32_t scrollWidth = 0;
};

// Where the resize layout puts everything, in twips.
struct TopicListLayout {
    std::int32_t titleLeft = 0;
    std::int32_t frameLeft = 0;
    std::int32_t frameWidth = 0;
    std::int32_t frameHeight = 0;
    std::int32_t wrapperHeight = 0;
    std::int32_t natureHeight = 0;
    // 150 above the first box, 100 between boxes and below the last, the boxes themselves.
    std::int16_t needed = 0;
    std::int32_t gap = 0;
    std::vector<std::int32_t> boxTops;
    bool scrollShown = false;
    std::int32_t scrollMax = 0;
    std::int32_t scrollSmallChange = 0;
    std::int32_t scrollLargeChange = 0;
    std::int32_t scrollLeft = 0;
    std::int32_t scrollHeight = 0;
};

// Nothing when the client area is too small: everything then stays where it was.
std::optional<TopicListLayout> LayoutTopicList(const TopicListFrame& frame);

class frmTopic final : public SelectionWindow {
    Q_OBJECT

public:
    static constexpr std::size_t kTopicSlots = 12;
    // Design sizes: the boxes in pixels, the rest in twips.
    static constexpr QSize kBoxPixels{246, 28};
    static constexpr std::int32_t kTitleTop = 600;
    static constexpr int kBlinkMs = 700;

    // Opens a fresh topic window: the mode window's choice of a mode.
    static frmTopic* Show(frmMain& main, SelectionServices services);
    // Brings the topic window back with nothing checked, loading it first when it is not
    // loaded: going back from the sub-topic window, and the end of a run of problems that no
    // sub-topic selection began.
    static frmTopic* Return(frmMain& main, const SelectionServices& services);
    static frmTopic* Instance();

    frmTopic(frmMain& main, SelectionServices services, QWidget* parent = nullptr);
    ~frmTopic() override;

    // Stops the blink, takes the border off the title and unchecks every box.
    void ResetTopic();

    // ChildForm.
    bool MenuClick(std::int16_t menuIdx) override;
    bool TBClick(std::int16_t btn) override;
    bool TBMessage(std::int16_t btn) override;
    void UpdateStatBar() override;
    // Back to the mode window; this window is unloaded.
    void FormPrev() override;
    // The checked topics into TopicList, then the sub-topic window.
    void FormNext() override;
    void MenuClickSelectAll(std::int16_t valueVal) override;
    void Activate() override;

    const std::array<TopicEntry, kTopicSlots>& Topics() const { return m_Topics; }
    std::int16_t TopicCount() const { return m_TopicCount; }
    std::int16_t MaxWidth() const { return m_MaxWidth; }
    std::int16_t TotalHeight() const { return m_TotalHeight; }
    // The title picture's number: 303 Practice, 304 Practitioner, 305 Test.
    int TitlePicture() const { return m_titlePicture; }
    // The faces of a topic's box: plain while unchecked, the run mode's while checked.
    int Picture(std::size_t row) const { return m_Topics.at(row).faceId; }
    int DownPicture(std::size_t row) const { return m_Topics.at(row).faceId + m_faceOffset; }
    // The resize layout last applied.
    const std::optional<TopicListLayout>& Layout() const { return m_layout; }

    PictureBox* picTitle() const { return m_picTitle; }
    QFrame* picTopic() const { return m_picTopic; }
    QWidget* picNatureWrapper() const { return m_picNatureWrapper; }
    QWidget* picNature() const { return m_picNature; }
    QScrollBar* vsbNature() const { return m_vsbNature; }
    PictureButton* chkTopic(std::size_t index) const { return m_chkTopic.at(index); }
    std::size_t chkTopicCount() const { return m_chkTopic.size(); }
    QTimer* timerAnimate() const { return m_timerAnimate; }

protected:
    void Deactivate() override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void AddTopicEntry(std::int16_t topicNumber, const char* title, std::int16_t faceId);
    void BuildTopicList();
    void SetTitlePicture();
    void LayoutTopicFrame();
    void LayOut();
    void ApplyLayout(const TopicListLayout& layout);
    void UpdateTopicNext();
    void CollectTopics();
    void TBInit();
    void MenuInit();
    void ShowControls(bool shown);

    SelectionServices m_services;
    std::array<TopicEntry, kTopicSlots> m_Topics{};
    std::int16_t m_TopicCount = 0;
    std::int16_t m_MaxWidth = 0;
    std::int16_t m_TotalHeight = 0;
    int m_titlePicture = 0;
    std::int16_t m_faceOffset = 1;
    std::optional<TopicListLayout> m_layout;

    PictureBox* m_picTitle = nullptr;
    QFrame* m_picTopic = nullptr;
    QWidget* m_picNatureWrapper = nullptr;
    QWidget* m_picNature = nullptr;
    QScrollBar* m_vsbNature = nullptr;
    // One box per row of the table; the boxes of the topics offered, in table order.
    std::vector<PictureButton*> m_chkTopic;
    std::vector<PictureButton*> m_offered;
    QTimer* m_timerAnimate = nullptr;
};

} // namespace marovin
