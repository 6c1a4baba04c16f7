/*
 * Fills each clock-output combo box of a Si5340 board form from list entries that the form refers
 * to but does not own.
 */
#include "UI_Si5340Board.h"

#include "ClockBoardTexts.h"

#include <QComboBox>

Si5340BoardForm::Si5340BoardForm(QWidget* owner, const kit::BoardLogic& board,
                                 std::span<const platform::LayoutRow> layout,
                                 std::span<const Si5340ClockList> lists)
    : BoardForm(owner, board, layout), m_Lists(lists) {}

void Si5340BoardForm::FillChoiceLists() {
    // Each box's drop-down shows up to its entry's count of items at once.
    for (const Si5340ClockList& list : m_Lists)
        FillList(list.combo, ClockItems(list.frequency, list.count))->setMaxVisibleItems(list.count);
}
