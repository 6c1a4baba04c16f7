/*
 * Builds the Abrenz settings form on the shared Si5340 board form, gives both DDR3 boxes a
 * tooltip, and fills the variant list ahead of the shared lists.
 */
#include "UI_Abrenz.h"

#include "AbrenzRules.h"
#include "UI_AbrenzLayout.h"
#include "platform/qt/FormBuilder.h"

#include <QComboBox>

TFormAbrenz::TFormAbrenz(QWidget* owner)
    : Si5340BoardForm(owner, AbrenzLogic(), abrenz::kLayout, AbrenzClockLists()) {
    for (const char* box : {"CheckBoxDDR3_0", "CheckBoxDDR3_1"})
        Widget(box)->setToolTip(QStringLiteral("Up to 4GB, 800 data rate"));
    // Start runs only after the tooltips have been set on the built widgets.
    Start();
}

void TFormAbrenz::FillChoiceLists() {
    FillList("ComboBoxBoard", kAbrenzVariants);
    Si5340BoardForm::FillChoiceLists();
}
