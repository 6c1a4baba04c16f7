/*
 * Binds a Qt form built from a layout to a board session. The constructor finds the check boxes,
 * card combos with their prefix edits, choice lists, text edits and part list by name, and
 * connects each one to a handler. Each handler follows the same order: Read copies the widgets
 * into the session's view, the session applies the change, and Bind writes the resulting view back
 * to the widgets, including visibility, captions and pictures. The control vectors hold one entry
 * per spec flag, connector, choice list and text, in spec order, so one index serves both.
 * Settings are saved at the end, either in the destructor or on close, as the spec chooses.
 */
#include "BoardForm.h"

#include "BoardHost.h"
#include "model/DaughterBitmaps.h"
#include "model/DaughterCatalogue.h"
#include "platform/Platform.h"
#include "platform/qt/ByteLimitValidator.h"
#include "platform/qt/FormBuilder.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/Resources.h"
#include "platform/qt/Widgets.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

using platform::Component;
using platform::FromQt;
using platform::ToQt;

namespace {

// A picture with its marks on box, or box hidden for a picture without a name.
void ShowPicture(platform::PictureBox* box, const kit::Picture& picture) {
    if (picture.name.empty()) {
        box->hide();
        return;
    }
    box->show();
    QImage image = platform::LoadBitmapResource(picture.name);
    if (!picture.marks.empty()) {
        // Marks are painted onto a 32-bit ARGB copy because a QPainter cannot paint on every
        // format a loaded bitmap may have, such as indexed ones. Without marks, the image is shown
        // as it was loaded.
        image = image.convertToFormat(QImage::Format_ARGB32);
        QPainter painter(&image);
        // Marks are drawn at their x, y offsets in list order, so later marks cover earlier ones.
        for (const kit::PictureMark& mark : picture.marks)
            painter.drawImage(mark.x, mark.y, platform::LoadBitmapResource(mark.name));
    }
    box->SetImage(image);
}

// An edit is set only where its text differs, so that what the user typed stays as typed.
void SetEditText(QLineEdit* edit, const std::string& text) {
    // Bind runs after every click, and QLineEdit::setText moves the cursor to the end and clears
    // undo, so an edit is touched only on a real change.
    if (FromQt(edit->text()) != text)
        edit->setText(ToQt(text));
}

} // namespace

// Shows a card's catalogue bitmap with no marks; where the bitmap name is empty, the box is
// hidden.
void ShowCardPicture(platform::PictureBox* image, int cardId) {
    ShowPicture(image, kit::Picture{std::string(DaughterBitmapName(cardId)), {}});
}

BoardForm::BoardForm(QWidget* owner, const kit::BoardLogic& board,
                     std::span<const platform::LayoutRow> layout)
    : QWidget(owner), m_Session(board) {
    const kit::BoardSpec& spec = board.Spec();
    platform::BuildForm(this, layout);
    // The form gets no frame or title bar from the window manager.
    setWindowFlag(Qt::FramelessWindowHint);

    m_EditProjectName = Component<QLineEdit>(this, "EditProjectName");
    // Uses the same 127-byte limit as the prefix and text edits below.
    platform::LimitBytes(m_EditProjectName, 127);
    for (std::size_t i = 0; i < spec.flags.size(); ++i) {
        QCheckBox* box = Component<QCheckBox>(this, spec.flags[i].box);
        m_Boxes.push_back(box);
        const int flag = static_cast<int>(i);
        // The flag index is captured by value so the handler knows which spec flag the box stands
        // for. The clicked signal fires only on user clicks, not on setChecked from Bind, so
        // binding never re-enters this handler.
        connect(box, &QCheckBox::clicked, this, [this, flag] { CheckBoxClick(flag); });
    }
    for (std::size_t i = 0; i < spec.connectors.size(); ++i) {
        const kit::ConnectorBinding& c = spec.connectors[i];
        if (c.combo == nullptr) { // the board binds its own controls
            // The placeholder keeps m_Cards aligned with spec.connectors, so connector indexes
            // stay valid for the controls after it.
            m_Cards.push_back({nullptr, nullptr, -1});
            continue;
        }
        CardControls controls{Component<QComboBox>(this, c.combo), Component<QLineEdit>(this, c.prefixEdit),
                              -1};
        platform::LimitBytes(controls.prefix, 127); // the record's field holds 127 bytes
        m_Cards.push_back(controls);
        const int connector = static_cast<int>(i);
        // The activated signal fires only on a user choice, not on setCurrentIndex from Bind, so
        // binding does not loop back here.
        connect(controls.combo, &QComboBox::activated, this,
                [this, connector] { ComboBoxCardChange(connector); });
    }
    for (std::size_t i = 0; i < spec.choiceLists.size(); ++i) {
        QComboBox* combo = Component<QComboBox>(this, spec.choiceLists[i].combo);
        m_Choices.push_back(combo);
        const int list = static_cast<int>(i);
        connect(combo, &QComboBox::activated, this, [this, list] { ComboBoxChoiceChange(list); });
    }
    for (const kit::TextBinding& t : spec.texts) {
        QLineEdit* edit = Component<QLineEdit>(this, t.edit);
        platform::LimitBytes(edit, 127); // the record's field holds 127 bytes
        m_Texts.push_back(edit);
    }
    if (spec.partList != nullptr) {
        m_PartList = Component<QComboBox>(this, spec.partList);
        // The part list is optional; m_PartList stays null when the spec names none, and Bind then
        // skips it.
        connect(m_PartList, &QComboBox::activated, this, [this] { ComboBoxPartChange(); });
    }
    auto bind = [this](const char* name, void (BoardForm::*handler)()) {
        // A button missing from a layout is skipped, since findChild returns null there. The
        // others call their member handler through the pointer-to-member.
        if (auto* button = findChild<QPushButton*>(QString::fromLatin1(name)))
            connect(button, &QPushButton::clicked, this, [this, handler] { (this->*handler)(); });
    };
    bind("ButtonGen", &BoardForm::ButtonGenClick);
    bind("ButtonSave", &BoardForm::ButtonSaveClick);
    bind("ButtonLoad", &BoardForm::ButtonLoadClick);
    bind("ButtonExit", &BoardForm::ButtonExitClick);
    // The board-selection and select-all buttons are connected only where the spec asks for them.
    if (spec.boardSelector)
        bind("ButtonMainBoardSelect", &BoardForm::ButtonMainBoardSelectClick);
    bind("ButtonDefaultSetting", &BoardForm::ButtonDefaultSettingClick);
    bind("ButtonDefault", &BoardForm::ButtonDefaultSettingClick); // the name on some layouts
    if (spec.selectAll != nullptr)
        bind("ButtonButtonDefaultAllSetting", &BoardForm::ButtonButtonDefaultAllSettingClick);
}

BoardForm::~BoardForm() {
    if (m_Session.Board().Spec().save == kit::SaveAtEnd::InDestructor) {
        // Read comes before saving so the saved default holds what the widgets show, including
        // typed text not yet read by a handler.
        Read();
        m_Session.SaveDefault();
    }
}

PlainBoardForm::PlainBoardForm(QWidget* owner, const kit::BoardLogic& board,
                               std::span<const platform::LayoutRow> layout)
    : BoardForm(owner, board, layout) {
    // Start runs here, after the base constructor has found every control, so its Bind calls reach
    // all of them.
    Start();
}

void BoardForm::Start() {
    // The choice lists are filled before the first Bind so that setCurrentIndex has items to
    // select.
    FillChoiceLists();
    Bind();
    m_Session.StartInProgramFolder();
    // StartInProgramFolder may change the session's view, so the form binds again to show the
    // result.
    Bind();
}

QWidget* BoardForm::Widget(const char* name) const {
    // The lookup does not change the form; Component only takes a non-const parent.
    return Component<QWidget>(const_cast<BoardForm*>(this), name);
}

QComboBox* BoardForm::FillList(const char* combo, std::span<const char* const> items) {
    return FillList(combo, std::vector<std::string>(items.begin(), items.end()));
}

QComboBox* BoardForm::FillList(const char* combo, const std::vector<std::string>& items) {
    auto* list = Component<QComboBox>(this, combo);
    // Clearing first makes a second call replace the items rather than append to them.
    list->clear();
    for (const std::string& item : items)
        list->addItem(ToQt(item));
    return list;
}

void BoardForm::Bind() {
    Bind(m_Session.View());
}

void BoardForm::Read() {
    Read(m_Session.ViewToRead());
}

void BoardForm::Bind(const kit::FormView& view) {
    // The view's part selects the logic and spec, so a board with several parts binds the controls
    // by the spec of the part shown.
    const kit::PartLogic& logic = m_Session.Board().Part(view.part);
    const kit::BoardSpec& spec = logic.Spec();
    const SettingsRecord& shown = view.record;
    SetEditText(m_EditProjectName, logic.ProjectName(shown));
    for (std::size_t i = 0; i < m_Boxes.size(); ++i)
        m_Boxes[i]->setChecked(shown.U8(spec.flags[i].offset) != 0);
    for (std::size_t i = 0; i < m_Cards.size(); ++i) {
        CardControls& c = m_Cards[i];
        if (c.combo == nullptr)
            continue;
        const int k = static_cast<int>(i);
        const int list = view.lists[i];
        // The combo is refilled only when the connector's card list changes. For example, with
        // list 0 shown and the view moving to list 1, the combo is cleared and refilled once and
        // shownList becomes 1; later Binds on list 1 skip this.
        if (c.shownList != list) {
            c.combo->clear();
            const std::span<const uint8_t> cards = logic.Cards(list);
            for (uint8_t card : cards)
                c.combo->addItem(ToQt(BoardName(static_cast<int8_t>(card))));
            // At least one row stays visible, even for an empty list.
            c.combo->setMaxVisibleItems(std::max(1, static_cast<int>(cards.size())));
            c.shownList = list;
        }
        // The selection, enabled state and prefix are set on every Bind because they can depend on
        // other fields of the record.
        c.combo->setCurrentIndex(logic.CardIndex(view, k));
        c.combo->setEnabled(logic.CardEnabled(view, k));
        SetEditText(c.prefix, shown.Text(spec.connectors[i].prefixOffset));
        c.prefix->setEnabled(logic.PrefixEnabled(view, k));
    }
    for (std::size_t i = 0; i < m_Choices.size(); ++i) {
        const std::size_t offset = spec.choiceLists[i].offset;
        m_Choices[i]->setCurrentIndex(logic.Choice(view, offset));
        m_Choices[i]->setEnabled(logic.ChoiceEnabled(view, offset));
    }
    for (std::size_t i = 0; i < m_Texts.size(); ++i)
        SetEditText(m_Texts[i], shown.Text(spec.texts[i].offset));
    if (m_PartList != nullptr)
        m_PartList->setCurrentIndex(view.part);
    // Visibility, captions and pictures are applied last, after every value is set.
    BindDrawn(view);
}

void BoardForm::BindDrawn(const kit::FormView& view) {
    // Only widgets the view names change visibility; the others keep their state.
    for (const auto& [name, shown] : view.shown)
        Widget(name.c_str())->setVisible(shown);
    for (const auto& [name, caption] : view.captions) {
        QWidget* widget = Widget(name.c_str());
        // A caption goes to a label or to a button; a widget of any other type keeps its text.
        if (auto* label = qobject_cast<QLabel*>(widget))
            label->setText(ToQt(caption));
        else if (auto* button = qobject_cast<QAbstractButton*>(widget))
            button->setText(ToQt(caption));
    }
    for (const auto& [name, picture] : view.pictures) {
        const auto bound = m_BoundPictures.find(name);
        // A picture equal to the one last shown in that box is skipped, so bitmaps are loaded and
        // painted only when they change.
        if (bound != m_BoundPictures.end() && bound->second == picture)
            continue;
        m_BoundPictures[name] = picture;
        ShowPicture(Component<platform::PictureBox>(this, name.c_str()), picture);
    }
}

// Reverses Bind: widget values go into the passed view's record, so the form itself stays
// unchanged.
void BoardForm::Read(kit::FormView& view) const {
    const kit::PartLogic& logic = m_Session.Board().Part(view.part);
    const kit::BoardSpec& spec = logic.Spec();
    SettingsRecord& shown = view.record;
    shown.SetText(spec.head.projectName, FromQt(m_EditProjectName->text()));
    for (std::size_t i = 0; i < m_Boxes.size(); ++i)
        shown.SetU8(spec.flags[i].offset, m_Boxes[i]->isChecked() ? 1 : 0);
    for (std::size_t i = 0; i < m_Cards.size(); ++i) {
        const CardControls& c = m_Cards[i];
        if (c.combo == nullptr)
            continue;
        const int k = static_cast<int>(i);
        // The combo index is mapped back to a card through the view's list, then stored in the
        // connector's field by the part logic.
        logic.StoreCard(shown, k, logic.CardAt(view, k, c.combo->currentIndex()));
        shown.SetText(spec.connectors[i].prefixOffset, FromQt(c.prefix->text()));
    }
    for (std::size_t i = 0; i < m_Choices.size(); ++i)
        logic.SetChoice(view, spec.choiceLists[i].offset, m_Choices[i]->currentIndex());
    for (std::size_t i = 0; i < m_Texts.size(); ++i)
        shown.SetText(spec.texts[i].offset, FromQt(m_Texts[i]->text()));
}

// The change runs between Read and Bind, so it sees the widgets' current values and the form shows
// its result.
void BoardForm::Apply(const std::function<void(kit::FormView& view)>& change) {
    Read();
    m_Session.Apply(change);
    Bind();
}

void BoardForm::ButtonGenClick() {
    Read();
    m_Session.Generate();
}

void BoardForm::ButtonSaveClick() {
    Read();
    m_Session.SaveSetting();
}

void BoardForm::ButtonLoadClick() {
    Read();
    // The form is rebound only on a successful load; otherwise it keeps what it shows.
    if (m_Session.LoadSetting())
        Bind();
}

void BoardForm::ButtonDefaultSettingClick() {
    Read();
    m_Session.Defaults();
    Bind();
}

void BoardForm::ButtonButtonDefaultAllSettingClick() {
    Read();
    m_Session.SelectAll();
    Bind();
}

void BoardForm::ButtonExitClick() {
    // close() runs closeEvent, and with it any OnClose save, before the host is asked to close.
    close();
    if (MainHost != nullptr)
        MainHost->CloseHost();
}

void BoardForm::ButtonMainBoardSelectClick() {
    if (MainHost != nullptr)
        MainHost->PostSelectMainBoard();
}

void BoardForm::CheckBoxClick(int flag) {
    Read();
    // The flag index and the box's state after the click go to the session, which may change other
    // fields before Bind shows them.
    m_Session.ClickBox(flag, m_Boxes[static_cast<std::size_t>(flag)]->isChecked());
    Bind();
}

void BoardForm::ComboBoxCardChange(int connector) {
    Read();
    // The raw combo index is passed; the session maps it to a card.
    m_Session.ChooseCard(connector, m_Cards[static_cast<std::size_t>(connector)].combo->currentIndex());
    Bind();
}

void BoardForm::ComboBoxChoiceChange(int list) {
    Read();
    const std::size_t i = static_cast<std::size_t>(list);
    // The offset comes from the shown part's spec, the same one Bind used to set this list.
    m_Session.ChooseItem(ShownPart().Spec().choiceLists[i].offset, m_Choices[i]->currentIndex());
    Bind();
}

void BoardForm::ComboBoxPartChange() {
    Read();
    m_Session.ChoosePart(m_PartList->currentIndex());
    Bind();
}

void BoardForm::FormClose() {
    Read();
    m_Session.SaveDefault();
}

void BoardForm::closeEvent(QCloseEvent* event) {
    // OnClose boards save here; InDestructor boards save in the destructor instead.
    if (m_Session.Board().Spec().save == kit::SaveAtEnd::OnClose)
        FormClose();
    // The close is accepted whether or not anything was saved.
    event->accept();
}
