/*
 * Builds the Embrel form from the shared logic, layout and clock lists, then starts it.
 */
#include "UI_Embrel.h"

#include "EmbrelRules.h"
#include "UI_EmbrelLayout.h"

TFormEmbrel::TFormEmbrel(QWidget* owner)
    : Si5340BoardForm(owner, EmbrelLogic(), embrel::kLayout, EmbrelClockLists()) {
    Start();
}
