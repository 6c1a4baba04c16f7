/*
 * The Qt dialog over `GpioExpansion`. The constructor builds the widgets from the layout and wires
 * each header's combo box and the OK and Cancel buttons. Every event follows one order: read the
 * prefix edits into the state, change the state, then write the state back to the widgets and
 * pictures. Showing the dialog restarts from the confirmed choice, and only OK changes it.
 */
#include "UI_GPIO.h"

#include "UI_GPIOLayout.h"
#include "boards/kit/BoardForm.h"
#include "model/DaughterCatalogue.h"
#include "platform/Text.h"
#include "platform/qt/ByteLimitValidator.h"
#include "platform/qt/FormBuilder.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/Widgets.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

using platform::Component;

TFormGPIO::TFormGPIO(QWidget* owner) : QDialog(owner) {
    platform::BuildForm(this, gpiodialog::kLayout);
    setModal(true);
    const char* combos[] = {"ComboBoxGpio0", "ComboBoxGpio1"};
    const char* prefixes[] = {"EditPrefixGpio0", "EditPrefixGpio1"};
    const char* images[] = {"ImageGpio0", "ImageGpio1"};
    for (int h = 0; h < 2; ++h) {
        m_Combo[h] = Component<QComboBox>(this, combos[h]);
        m_Prefix[h] = Component<QLineEdit>(this, prefixes[h]);
        m_Image[h] = Component<platform::PictureBox>(this, images[h]);
        platform::LimitBytes(m_Prefix[h], 127); // the record's field holds 127 bytes
        // `activated` fires only on a user's pick, not on `setCurrentIndex`, so `ShowState` never
        // feeds back into `ComboBoxGpioChange`.
        connect(m_Combo[h], &QComboBox::activated, this, [this, h] { ComboBoxGpioChange(h); });
    }
    connect(Component<QPushButton>(this, "ButtonOk"), &QPushButton::clicked, this,
            [this] { ButtonOkClick(); });
    connect(Component<QPushButton>(this, "ButtonCancel"), &QPushButton::clicked, this,
            [this] { ButtonCancelClick(); });
}

// Both combos get the same items, in list order, so an item index is also a list index for
// `CardAt`.
void TFormGPIO::SetDaughterList(std::span<const uint8_t> cards) {
    m_State.SetDaughterList(cards);
    const int count = static_cast<int>(cards.size());
    for (QComboBox* combo : m_Combo) {
        combo->clear();
        for (int i = 0; i < count; ++i)
            combo->addItem(platform::ToQt(BoardName(static_cast<int8_t>(m_State.CardAt(i)))));
        combo->setCurrentIndex(0);
        // At least one row stays visible even for an empty list.
        combo->setMaxVisibleItems(std::max(1, count));
    }
}

void TFormGPIO::showEvent(QShowEvent* event) {
    // The base event runs first, then the widgets are filled from the confirmed state.
    QDialog::showEvent(event);
    FormShow();
}

void TFormGPIO::FormShow() {
    m_State.Show();
    ShowState();
    UpdateDaughterImages();
}

void TFormGPIO::ComboBoxGpioChange(int header) {
    // Prefixes are read first because `ShowState` rewrites both edits, which would otherwise lose
    // text typed since the last change.
    ReadPrefixes();
    m_State.ChooseCard(header, m_Combo[header]->currentIndex());
    ShowState();
    UpdateDaughterImages();
}

void TFormGPIO::ButtonOkClick() {
    ReadPrefixes(); // the combo boxes always show the shown cards
    m_State.Ok();
    done(QDialog::Accepted);
}

void TFormGPIO::ButtonCancelClick() {
    // Nothing is copied back, so the next `Show` starts again from the confirmed choice.
    done(QDialog::Rejected);
}

void TFormGPIO::ReadPrefixes() {
    for (int h = 0; h < 2; ++h)
        m_State.TypePrefix(h, platform::FromQt(m_Prefix[h]->text()));
}

void TFormGPIO::ShowState() {
    for (int h = 0; h < 2; ++h) {
        const kit::HeaderChoice& shown = m_State.Shown(h);
        m_Combo[h]->setCurrentIndex(m_State.ShownIndex(h));
        m_Prefix[h]->setText(platform::ToQt(shown.prefix));
        // A header locked by coupling disables both its combo and its prefix edit.
        m_Combo[h]->setEnabled(!shown.locked);
        m_Prefix[h]->setEnabled(!shown.locked);
    }
}

void TFormGPIO::UpdateDaughterImages() {
    for (int h = 0; h < 2; ++h)
        ShowCardPicture(m_Image[h], m_State.CardAt(m_Combo[h]->currentIndex()));
}
