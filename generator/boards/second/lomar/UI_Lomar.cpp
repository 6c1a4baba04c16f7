/*
 * Puts the Lomar form on the generic BoardForm with LomarLogic's decisions and lomar::kLayout, and
 * adds the GPIO expansion dialog behind ButtonGpio. The dialog is created on first need, filled
 * with the GPIO list's cards, and dropped when the form closes. A click reads the form, hands the
 * shown header choice to the dialog and runs it modally; OK applies the confirmed choice to the
 * view.
 */
#include "UI_Lomar.h"

#include "LomarRules.h"
#include "UI_LomarLayout.h"
#include "platform/qt/FormBuilder.h"
#include "platform/qt/Widgets.h"

#include <QComboBox>
#include <QPainter>
#include <QPushButton>

using platform::Component;

// m_RunGpio is the only place the dialog is run; ButtonGpioClick compares its result with
// QDialog::Accepted.
TFormLomar::TFormLomar(QWidget* owner)
    : BoardForm(owner, LomarLogic(), lomar::kLayout), m_RunGpio([this](TFormGPIO& dialog) {
          // Centred on the main window.
          dialog.move(window()->geometry().center() - dialog.rect().center());
          return dialog.exec();
      }) {
    connect(Component<QPushButton>(this, "ButtonGpio"), &QPushButton::clicked, this,
            [this] { ButtonGpioClick(); });
    // The two lines that join the voltage picture to the board picture.
    auto* hint = Component<platform::PaintBox>(this, "PaintBoxHint");
    hint->SetPainter([hint](QPainter& p) {
        p.setPen(QPen(Qt::black, 1));
        p.drawLine(0, 0, hint->width(), 0);
        p.drawLine(0, 50, hint->width(), hint->height());
    });
    // Runs after the button and painter are wired, so the first display already has them.
    Start();
}

TFormLomar::~TFormLomar() = default;

void TFormLomar::FillChoiceLists() {
    FillList("ComboBoxBoard", kLomarBoardTypes);
    FillList("ComboBoxHsmcGpio", kLomarHsmcModes);
    for (const char* name : {"ComboBoxPLL_HSMA", "ComboBoxPLL_HSME", "ComboBoxPLL_GXB"})
        FillList(name, kLomarPllFrequencies)
            ->setMaxVisibleItems(static_cast<int>(std::size(kLomarPllFrequencies)));
    GpioDialog();
    QWidget* combo = Combo(LOMAR_HSMC_C);
    // LabelGPIO covers HSMC-C's combo at twice its height, so the two-line caption from
    // LomarGpioLabel fits.
    Widget("LabelGPIO")->setGeometry(combo->x(), combo->y(), combo->width(), combo->height() * 2);
}

TFormGPIO& TFormLomar::GpioDialog() {
    // The card list is set only when the dialog is created; later calls return the same dialog.
    if (m_FormGpio == nullptr) {
        m_FormGpio = std::make_unique<TFormGPIO>(nullptr);
        const std::span<const uint8_t> cards = ShownPart().Cards(LOMAR_LIST_GPIO);
        m_FormGpio->SetDaughterList(cards);
    }
    return *m_FormGpio;
}

void TFormLomar::ButtonGpioClick() {
    // Reads the widgets first, so the dialog receives the view's current choice.
    Read();
    TFormGPIO& dialog = GpioDialog();
    LomarGpioToDialog(View(), dialog.State());
    if (m_RunGpio(dialog) != QDialog::Accepted)
        return;
    Apply([&dialog](kit::FormView& view) { LomarGpioFromDialog(dialog.State(), view); });
}

void TFormLomar::closeEvent(QCloseEvent* event) {
    BoardForm::closeEvent(event);
    // After the base has closed the form, the dialog is dropped; the next GpioDialog call rebuilds
    // it with a fresh card list.
    m_FormGpio.reset();
}
