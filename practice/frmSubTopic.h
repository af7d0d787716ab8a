#pragma once

// The sub-topic window "Choose One or More Sub-Topics": the third step. It lists the catalogue
// entries of the chosen topics: a header per topic, then one row per sub-topic with a check box,
// a problem count (0 to 999) and an up-down, and a coloured dot for the sub-topic's difficulty.
// Check box and count keep in step; the total of the checked counts shows beside the list. Next
// builds the problem set (each checked row's template id as often as its count, in row order),
// asks the test preferences in Test mode and opens the problem window.

#include "core/CTemplate.h"
#include "practice/SelectionWindow.h"

#include <cstdint>
#include <optional>
#include <vector>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QResizeEvent;
class QScrollBar;
class QTimer;

namespace marovin {

class CBound;
class UpDown;

// The most problems a set can hold; a total beyond it is refused. It keeps the total inside the
// 16 bits the count is kept in.
inline constexpr std::int32_t kMaxProblemTotal = CTemplate::kMaxIds;

// What the sub-topic list's resize layout starts from, in twips.
struct SubTopicListFrame {
    std::int32_t clientWidth = 0;
    std::int32_t clientHeight = 0;
    std::int32_t titleTop = 0;
    std::int32_t titleWidth = 0;
    std::int32_t titleHeight = 0;
    std::int32_t listTop = 0;
    // The list frame's width as it stands, with the scroll bar's width while that shows.
    std::int32_t listWidth = 0;
    std::int32_t frameBorder = 0;
    // Every row's height, headers and sub-topics, in catalogue order (at least two rows).
    std::vector<std::int32_t> rowHeights;
    bool scrollShown = false;
    std::int32_t scrollWidth = 0;
    std::int32_t legendWidth = 0;
    std::int32_t legendHeight = 0;
    std::int32_t totalWidth = 0;
    std::int32_t totalHeight = 0;
};

// Where the resize layout puts everything, in twips.
struct SubTopicListLayout {
    std::int32_t titleLeft = 0;
    std::int32_t listLeft = 0;
    std::int32_t listWidth = 0;
    std::int32_t listHeight = 0;
    std::int32_t wrapperHeight = 0;
    std::int32_t natureHeight = 0;
    // 150 above the first row, 100 below the last and between rows, the rows themselves.
    std::int32_t contentHeight = 0;
    std::int32_t gap = 0;
    std::vector<std::int32_t> rowTops;
    bool scrollShown = false;
    // One unit of the bar moves the list by two twips.
    std::int32_t scrollMax = 0;
    std::int32_t scrollSmallChange = 0;
    std::int32_t scrollLargeChange = 0;
    std::int32_t scrollLeft = 0;
    std::int32_t scrollHeight = 0;
    std::int32_t legendLeft = 0;
    std::int32_t legendTop = 0;
    std::int32_t totalLeft = 0;
    std::int32_t totalTop = 0;
    std::int32_t selectAllLeft = 0;
    std::int32_t selectAllTop = 0;
};

// Nothing when the client area is too small: everything then stays where it was.
std::optional<SubTopicListLayout> LayoutSubTopicList(const SubTopicListFrame& frame);

// The scroll bar's range for a list that overflows by `overflow` twips, in units of two twips
// and at most 32,767 of them; an arrow moves the list a twentieth of the range and a click
// beside the slider a fifth, by at least one unit.
struct ScrollRange {
    std::int32_t maximum = 0;
    std::int32_t smallChange = 0;
    std::int32_t largeChange = 0;
};
ScrollRange SubTopicScrollRange(std::int32_t overflow);

class frmSubTopic final : public SelectionWindow {
    Q_OBJECT

public:
    // Design sizes in twips.
    static constexpr std::int32_t kTitleTop = 600;
    static constexpr std::int32_t kCheckLeft = 240;
    static constexpr std::int32_t kCountWidth = 615;
    static constexpr std::int32_t kUpDownWidth = 192;
    static constexpr int kBlinkMs = 700;
    static constexpr int kMaxCount = 999;

    // Opens a fresh sub-topic window for the topics in TopicList: the topic window's Next.
    static frmSubTopic* Show(frmMain& main, SelectionServices services);
    // Brings the sub-topic window back with every row cleared, loading it first when it is not
    // loaded: the end of a run of problems.
    static frmSubTopic* Return(frmMain& main, const SelectionServices& services);
    static frmSubTopic* Instance();

    frmSubTopic(frmMain& main, SelectionServices services, QWidget* parent = nullptr);
    ~frmSubTopic() override;

    // Recomputes the total of the checked rows and shows it; a total beyond kMaxProblemTotal is
    // refused: counts are lowered to fit, with a message.
    void TotalProblemCount();
    // Places lblTotal inside its picture, in the mode's colour.
    void PositionTotal();
    // Stops the blink, takes the border off the title, unchecks every row (so every count is 0)
    // and recomputes the total.
    void ResetSubTopic();
    // Replaces `list` by the ids of the checked rows, each as often as its count, in row order.
    // Returns the number of rows that gave at least one id.
    std::int16_t BuildProblemList(CTemplate& list);

    // ChildForm.
    bool MenuClick(std::int16_t menuIdx) override;
    bool TBClick(std::int16_t btn) override;
    bool TBMessage(std::int16_t btn) override;
    void UpdateStatBar() override;
    // Back to the topic window, whose selection is cleared; this window is unloaded.
    void FormPrev() override;
    // The problem set, the test preferences in Test mode, then the problem window.
    void FormNext() override;
    void MenuClickSelectAll(std::int16_t valueVal) override;
    void Activate() override;
    // Tools > Generate Test: the problem set from the checked rows, then the generation.
    void GenerateTestCommand();

    // The total as shown.
    std::int16_t Total() const { return m_total; }
    std::int16_t SubTopicRows() const { return m_SubTopicRows; }
    std::int16_t HeaderRows() const { return m_HeaderRows; }
    std::int32_t RowsHeight() const { return m_RowsHeight; }
    // The title picture's number: 306 Practice, 307 Practitioner, 308 Test.
    int TitlePicture() const { return m_titlePicture; }
    // The Select All button's face: 300 Select All, 301 Unselect All.
    int SelectAllPicture() const { return m_selectAllPicture; }
    const std::optional<SubTopicListLayout>& Layout() const { return m_layout; }
    // A sub-topic row's count box value; an empty box counts 0.
    std::int32_t RowCount(std::size_t row) const;

    PictureBox* picTitle() const { return m_picTitle; }
    QFrame* picSubTopic() const { return m_picSubTopic; }
    QWidget* picNatureWrapper() const { return m_picNatureWrapper; }
    QWidget* picNature() const { return m_picNature; }
    QScrollBar* vsbNature() const { return m_vsbNature; }
    QLabel* lblSubTopic(std::size_t i) const { return m_lblSubTopic.at(i); }
    QCheckBox* chkSubTopic(std::size_t i) const { return m_rows.at(i).check; }
    QLineEdit* txtNum(std::size_t i) const { return m_rows.at(i).count; }
    UpDown* updNum(std::size_t i) const { return m_rows.at(i).upDown; }
    CBound* CountBound(std::size_t i) const { return m_CountBounds.at(i); }
    PictureBox* picTotal() const { return m_picTotal; }
    QLabel* lblTotal() const { return m_lblTotal; }
    PictureBox* picLegend() const { return m_picLegend; }
    PictureButton* cmdSelectAll() const { return m_cmdSelectAll; }
    QTimer* timerAnimate() const { return m_timerAnimate; }
    // The level dots drawn beside the rows: centre (pixels, in the list) and colour 0x00BBGGRR.
    struct LevelDot {
        QPoint centre;
        std::int32_t color = 0;
    };
    const std::vector<LevelDot>& LevelDots() const { return m_dots; }

protected:
    void Deactivate() override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A sub-topic row's controls and its catalogue entry.
    struct Row {
        QCheckBox* check = nullptr;
        QLineEdit* count = nullptr;
        UpDown* upDown = nullptr;
        // The catalogue entry, and its place among the catalogue's sub-topics (headers not
        // counted), which the difficulty levels go by.
        std::int16_t entry = 0;
        std::int16_t subTopic = 0;
    };
    // A row of the list in catalogue order: a header, or the sub-topic row of that index.
    struct ListRow {
        QLabel* header = nullptr;
        std::size_t row = 0;
    };

    // Load and layout (frmSubTopic_layout.cpp).
    void InitSubTopicForm();
    void BuildSubTopicList();
    void SetTitlePicture();
    void LayOut();
    void ApplyLayout(const SubTopicListLayout& layout);
    void SetScrollRange(const SubTopicListLayout& layout);
    void ShowControls(bool shown);
    QColor ModeColor() const;
    std::int32_t ListInnerWidth() const;

    // Rows and counts.
    void BindCountBox(std::size_t row);
    void CheckClicked(std::size_t row);
    void CountChanged(std::size_t row);
    void TotalProblemCount(std::optional<std::size_t> changedRow);
    std::int64_t CheckedSum() const;
    void LowerToLimit(std::optional<std::size_t> preferredRow, std::int64_t sum);
    void SetRowCount(std::size_t row, std::int32_t count);
    void ShowLimitMessage();
    // Before Next: no count outside its bounds, no total beyond the limit.
    bool CountsReady();
    void UpdateSubTopicNext();
    void ShowTestConfiguration(QWidget* form);
    void ResetProblemNumber();
    void TBInit();
    void MenuInit();

    SelectionServices m_services;
    std::int32_t m_RowsHeight = 0;
    std::int16_t m_SubTopicRows = 0;
    std::int16_t m_HeaderRows = 0;
    bool m_Activated = false;
    // How often a run has brought the window back: a run that ends before its first problem
    // (its test details cancelled, no temporary file) has done so by the time Next goes on.
    std::uint32_t m_returns = 0;
    std::int16_t m_total = 0;
    int m_titlePicture = 0;
    int m_selectAllPicture = 0;
    std::optional<SubTopicListLayout> m_layout;
    // While counts are lowered to the limit, and while Select All runs: one message at the end.
    bool m_limiting = false;
    bool m_bulk = false;
    std::vector<std::pair<std::size_t, std::int32_t>> m_lowered;
    // The count box that has the focus, as far as leaving it goes.
    std::optional<std::size_t> m_focusRow;

    PictureBox* m_picTitle = nullptr;
    QFrame* m_picSubTopic = nullptr;
    QWidget* m_picNatureWrapper = nullptr;
    QWidget* m_picNature = nullptr;
    QScrollBar* m_vsbNature = nullptr;
    std::vector<QLabel*> m_lblSubTopic;
    std::vector<Row> m_rows;
    // Row i's count, bound to its count box.
    std::vector<CBound*> m_CountBounds;
    std::vector<ListRow> m_listRows;
    PictureBox* m_picTotal = nullptr;
    QLabel* m_lblTotal = nullptr;
    PictureBox* m_picLegend = nullptr;
    PictureButton* m_cmdSelectAll = nullptr;
    QTimer* m_timerAnimate = nullptr;
    std::vector<LevelDot> m_dots;
};

// The end of a run of problems: back to the sub-topic window with its rows cleared when a
// sub-topic selection has been made (the catalogue holds entries), else to the topic window with
// nothing checked (a review file opened first). Either is loaded first when it is not loaded.
void ReturnToSelection(frmMain& main, const SelectionServices& services, bool subTopics);

} // namespace marovin
