#include "QtPlatform.h"

#include "HeldKeys.h"
#include "Resources.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QScrollBar>
#include <QStringList>
#include <QTextDocument>
#include <QTextEdit>
#include <QWindow>

#if QT_CONFIG(xcb)
#include <xcb/xcb.h>
#endif

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <memory>
#include <utility>

namespace platform {

QString ToQt(const std::string& text) {
    return QString::fromLocal8Bit(text.data(), static_cast<qsizetype>(text.size()));
}

std::string FromQt(const QString& text) {
    QByteArray bytes = text.toLocal8Bit();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

QString PathToQt(const std::string& path) {
    return QFile::decodeName(QByteArray(path.data(), static_cast<qsizetype>(path.size())));
}

std::string PathFromQt(const QString& path) {
    QByteArray bytes = QFile::encodeName(path);
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

QString QtFilter(const std::string& filter) {
    // "Desc|pattern|Desc2|pattern2" -> "Desc (pattern pattern-in-other-case);;..."
    QStringList parts = ToQt(filter).split(QLatin1Char('|'));
    QStringList out;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString desc = parts[i];
        QStringList patterns;
        for (const QString& p : parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            for (const QString& v : {p.toLower(), p.toUpper()})
                if (!patterns.contains(v))
                    patterns << v;
        }
        qsizetype paren = desc.indexOf(QLatin1Char('('));
        if (paren >= 0)
            desc = desc.left(paren).trimmed();
        out << QStringLiteral("%1 (%2)").arg(desc, patterns.join(QLatin1Char(' ')));
    }
    if (out.isEmpty())
        return QString();
    return out.join(QStringLiteral(";;"));
}

namespace {

// The frame the system has put around a window; none while it is not known. As the window system
// tells it now: the widget learns it only on its next move or resize, and a window manager may
// frame a window without moving it.
QMargins KnownFrame(const QWidget& window) {
    const QWindow* handle = window.windowHandle();
    return handle != nullptr ? handle->frameMargins() : QMargins();
}

} // namespace

QMargins WindowFrame(const QWidget& window) {
    if (window.windowFlags().testFlag(Qt::FramelessWindowHint))
        return {};
    const QMargins own = KnownFrame(window);
    if (!own.isNull())
        return own;
    QMargins widest;
    for (const QWidget* other : QApplication::topLevelWidgets()) {
        if (other == &window || !other->isVisible())
            continue;
        const QMargins frame = KnownFrame(*other);
        widest = QMargins(std::max(widest.left(), frame.left()), std::max(widest.top(), frame.top()),
                          std::max(widest.right(), frame.right()), std::max(widest.bottom(), frame.bottom()));
    }
    if (!widest.isNull())
        return widest;
    constexpr QMargins kTypicalFrame(10, 40, 10, 10);
    return kTypicalFrame;
}

QPoint FrameInside(QPoint topLeft, QSize size, QMargins frame, QRect area) {
    const int width = size.width() + frame.left() + frame.right();
    const int height = size.height() + frame.top() + frame.bottom();
    return QPoint(std::max(area.left(), std::min(topLeft.x(), area.right() + 1 - width)),
                  std::max(area.top(), std::min(topLeft.y(), area.bottom() + 1 - height)));
}

#if QT_CONFIG(xcb)
namespace {

// Qt's own connection to the X server; none on another platform.
xcb_connection_t* X11Connection() {
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr ? x11->connection() : nullptr;
}

} // namespace
#endif

void AskForTitleOnly(QWidget& window) {
#if QT_CONFIG(xcb)
    xcb_connection_t* connection = X11Connection();
    if (connection == nullptr || window.windowHandle() == nullptr)
        return;
    // On Qt's own connection, so that the property is there before the window is mapped.
    static constexpr char kHints[] = "_MOTIF_WM_HINTS";
    xcb_intern_atom_reply_t* atom =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, sizeof kHints - 1, kHints), nullptr);
    if (atom == nullptr)
        return;
    // Functions and decorations given: move and resize; a border and a title.
    constexpr uint32_t kFunctionsAndDecorations = 0x1 | 0x2;
    constexpr uint32_t kMoveAndResize = 0x4 | 0x2;
    constexpr uint32_t kBorderAndTitle = 0x2 | 0x8;
    const uint32_t hints[5] = {kFunctionsAndDecorations, kMoveAndResize, kBorderAndTitle, 0, 0};
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window.winId()),
                        atom->atom, atom->atom, 32, 5, hints);
    std::free(atom);
#else
    (void)window;
#endif
}

bool Viewable(const QWidget& window) {
    const QWindow* handle = window.windowHandle();
    if (handle == nullptr || !handle->isExposed())
        return false;
#if QT_CONFIG(xcb)
    xcb_connection_t* connection = X11Connection();
    if (connection == nullptr)
        return true;
    const auto id = static_cast<xcb_window_t>(handle->winId());
    xcb_get_window_attributes_reply_t* attributes =
        xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, id), nullptr);
    if (attributes == nullptr)
        return false;
    const bool viewable = attributes->map_state == XCB_MAP_STATE_VIEWABLE;
    std::free(attributes);
    if (!viewable)
        return false;
    // The window manager's frame, the window's ancestor just under the root, at its whole size: a
    // window manager may show a window back by growing its frame from nothing.
    xcb_window_t frame = id;
    for (;;) {
        xcb_query_tree_reply_t* tree =
            xcb_query_tree_reply(connection, xcb_query_tree(connection, frame), nullptr);
        if (tree == nullptr)
            return false;
        const bool top = tree->parent == tree->root || tree->parent == XCB_NONE;
        const xcb_window_t parent = tree->parent;
        std::free(tree);
        if (top)
            break;
        frame = parent;
    }
    xcb_get_geometry_reply_t* geometry =
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, frame), nullptr);
    if (geometry == nullptr)
        return false;
    const QSize frameSize(geometry->width, geometry->height);
    std::free(geometry);
    return frameSize.width() >= window.width() && frameSize.height() >= window.height();
#else
    return true;
#endif
}

namespace {

std::function<KeySet()>& KeysDownSource() {
    static std::function<KeySet()> source;
    return source;
}

KeySet WindowSystemKeysDown() {
    KeySet keys;
#if QT_CONFIG(xcb)
    xcb_connection_t* connection = X11Connection();
    if (connection == nullptr)
        return keys;
    xcb_query_keymap_reply_t* keymap =
        xcb_query_keymap_reply(connection, xcb_query_keymap(connection), nullptr);
    if (keymap == nullptr)
        return keys;
    for (std::size_t code = 0; code < keys.size(); ++code)
        keys[code] = ((keymap->keys[code / 8] >> (code % 8)) & 1) != 0;
    std::free(keymap);
#endif
    return keys;
}

} // namespace

KeySet KeysDown() {
    return KeysDownSource() ? KeysDownSource()() : WindowSystemKeysDown();
}

void SetKeysDownSource(std::function<KeySet()> source) {
    KeysDownSource() = std::move(source);
}

bool KeyStillDown(const QKeyEvent& release) {
    const quint32 code = release.nativeScanCode();
    return code != 0 && code < KeySet().size() && KeysDown()[code];
}

QString WithoutMnemonics(const QString& text) {
    QString plain;
    plain.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&')) {
            if (++i == text.size())
                break;
        }
        plain += text[i];
    }
    return plain;
}

namespace {

QString WithDefaultExt(QString path, const std::string& defaultExt) {
    if (path.isEmpty() || defaultExt.empty())
        return path;
    if (QFileInfo(path).suffix().isEmpty())
        path += QLatin1Char('.') + ToQt(defaultExt);
    return path;
}

// The text of a message box where a run of it is wider than the box: it wraps between words
// where it can and inside the run where it must. It looks and selects as the box's own label.
// Its minimum width is the width it was given to wrap at, so that the box, which sizes itself
// again on every layout change from its widgets' minimum widths, keeps the width chosen.
class MessageText : public QTextEdit {
public:
    MessageText(const QLabel& label, QWidget* parent) : QTextEdit(parent) {
        setFrameShape(QFrame::NoFrame);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        viewport()->setAutoFillBackground(false);
        QPalette colors = label.palette();
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            colors.setBrush(group, QPalette::Text, colors.brush(group, label.foregroundRole()));
        setPalette(colors);
        setFont(label.font());
        setReadOnly(true);
        setTextInteractionFlags(label.textInteractionFlags());
        setFocusPolicy(label.focusPolicy());
        const int margin = label.margin();
        setContentsMargins(label.contentsMargins() + QMargins(margin, margin, margin, margin));
        document()->setDocumentMargin(0);
        setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        if (label.textFormat() == Qt::RichText ||
            (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(label.text())))
            setHtml(label.text());
        else
            setPlainText(label.text());
        QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
    }

    void SetWrapWidth(int width) {
        wrapWidth_ = width;
        updateGeometry();
    }

    // At most `height` tall, the rest of the text scrolled to.
    void LimitHeight(int height) {
        heightLimit_ = height;
        setVerticalScrollBarPolicy(height < kNoLimit ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
        updateGeometry();
    }
    static constexpr int kNoLimit = std::numeric_limits<int>::max();

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override {
        const QMargins margins = contentsMargins();
        std::unique_ptr<QTextDocument> laidOut(document()->clone());
        laidOut->setTextWidth(width - margins.left() - margins.right());
        return std::min(static_cast<int>(std::ceil(laidOut->size().height())) + margins.top() +
                            margins.bottom(),
                        heightLimit_);
    }
    QSize minimumSizeHint() const override {
        return QSize(std::max(wrapWidth_, fontMetrics().maxWidth()), fontMetrics().height());
    }
    QSize sizeHint() const override {
        const int width = std::max(this->width(), minimumSizeHint().width());
        return QSize(width, heightForWidth(width));
    }

private:
    int wrapWidth_ = 0;
    int heightLimit_ = kNoLimit;
};

// A message box that lies on the screen with its whole text and its buttons. Qt sizes a box to
// its text up to a limit and cuts at the right what is wider, such as a long path without a
// space. Where it has cut a run, or made the box wider or taller than the screen, the label
// gives way to a MessageText that wraps inside the run and scrolls where it must.
class WrappingMessageBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    // Ctrl+C that no selection takes copies the whole box, caption, text and buttons, as the
    // system's own message boxes do.
    void keyPressEvent(QKeyEvent* event) override {
        if (!event->matches(QKeySequence::Copy)) {
            QMessageBox::keyPressEvent(event);
            return;
        }
        const QString rule = QStringLiteral("---------------------------\n");
        QString copied = rule + windowTitle() + QLatin1Char('\n') + rule + text() + QLatin1Char('\n') + rule;
        for (const QAbstractButton* button : buttons())
            copied += WithoutMnemonics(button->text()) + QStringLiteral("   ");
        QGuiApplication::clipboard()->setText(copied + QLatin1Char('\n') + rule);
    }

    // A key that was already down when a button of the box got the focus, such as the one that
    // answered the dialog before the box, presses no button until it has come up. The keys that
    // scroll the text do so before a button takes them to move the focus.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == windowHandle() && event->type() == QEvent::Expose) {
            FitToKnownFrame();
        } else if (event->type() == QEvent::FocusIn) {
            held_.Take();
        } else if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
            const auto& key = static_cast<const QKeyEvent&>(*event);
            if (PressesButton(key) && held_.Held(key))
                return true;
            if (event->type() == QEvent::KeyPress && ScrollsText(key))
                return true;
        }
        return QMessageBox::eventFilter(watched, event);
    }

    void showEvent(QShowEvent* event) override {
        for (QAbstractButton* button : buttons())
            button->installEventFilter(this);
        QMessageBox::showEvent(event);
        if (text_ != nullptr || !CutsItsText())
            return;
        auto* grid = qobject_cast<QGridLayout*>(layout());
        auto* label = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        const int index = grid != nullptr && label != nullptr ? grid->indexOf(label) : -1;
        if (index < 0)
            return;
        int row = 0;
        int column = 0;
        int rowSpan = 0;
        int columnSpan = 0;
        grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
        text_ = new MessageText(*label, this);
        label->hide();
        grid->addWidget(text_, row, column, rowSpan, columnSpan);
        text_->show();
        // What the box needs beside the text, its icon and margins, measured with a text wider
        // than anything else in the box.
        const int probe = 2 * this->screen()->availableGeometry().width();
        text_->SetWrapWidth(probe);
        grid->activate();
        besides_ = grid->totalMinimumSize().width() - probe;
        fittedToKnownFrame_ = !KnownFrame(*this).isNull();
        Fit(WindowFrame(*this));
        windowHandle()->installEventFilter(this);
    }

    bool event(QEvent* event) override {
        const bool handled = QMessageBox::event(event);
        if (event->type() == QEvent::Move || event->type() == QEvent::Resize)
            FitToKnownFrame();
        return handled;
    }

private:
    // Until the box is on the screen its frame may be a guess. Once the system has framed it, it
    // is fitted and placed again by that frame: a window manager may frame it otherwise, or put
    // the frame around the box where the box stands instead of where it asked its frame to stand,
    // moving nothing (fluxbox).
    void FitToKnownFrame() {
        if (text_ == nullptr)
            return;
        const QMargins frame = KnownFrame(*this);
        if (frame.isNull() || (fittedToKnownFrame_ && frame == fittedFrame_))
            return;
        fittedToKnownFrame_ = true;
        Fit(frame);
    }

    // The keys that move through a text taller than the box, whichever button has the focus:
    // the arrows up and down, Page Up and Page Down, Home and End.
    bool ScrollsText(const QKeyEvent& event) {
        if (text_ == nullptr || text_->verticalScrollBar()->maximum() == 0 ||
            (event.modifiers() & ~(Qt::KeypadModifier | Qt::ControlModifier)))
            return false;
        struct Scroll {
            int key;
            QAbstractSlider::SliderAction action;
        };
        static constexpr Scroll kScrolls[] = {
            {Qt::Key_Up, QAbstractSlider::SliderSingleStepSub},
            {Qt::Key_Down, QAbstractSlider::SliderSingleStepAdd},
            {Qt::Key_PageUp, QAbstractSlider::SliderPageStepSub},
            {Qt::Key_PageDown, QAbstractSlider::SliderPageStepAdd},
            {Qt::Key_Home, QAbstractSlider::SliderToMinimum},
            {Qt::Key_End, QAbstractSlider::SliderToMaximum},
        };
        for (const Scroll& scroll : kScrolls)
            if (event.key() == scroll.key) {
                text_->verticalScrollBar()->triggerAction(scroll.action);
                return true;
            }
        return false;
    }

    // Wraps the text as wide as Qt wraps a text of many words (half the screen, at most 500
    // pixels), or up to the screen's width where that would be taller than the screen, and
    // where it is taller even so, lets it scroll in a box as tall as the screen, so that the
    // buttons stay on it. Then places the box with its frame on the screen.
    void Fit(const QMargins& margins) {
        fittedFrame_ = margins;
        auto* grid = static_cast<QGridLayout*>(layout());
        const QRect screen = this->screen()->availableGeometry();
        const QSize frame(margins.left() + margins.right(), margins.top() + margins.bottom());
        text_->LimitHeight(MessageText::kNoLimit);
        int wrapWidth = std::min(screen.width() / 2, 500) - besides_;
        if (grid->totalHeightForWidth(wrapWidth + besides_) + frame.height() > screen.height())
            wrapWidth = screen.width() - frame.width() - besides_;
        text_->SetWrapWidth(std::max(wrapWidth, 0));
        grid->activate();
        const int textHeight = text_->heightForWidth(wrapWidth);
        const int besidesHeight = grid->totalHeightForWidth(wrapWidth + besides_) - textHeight;
        if (textHeight + besidesHeight + frame.height() > screen.height())
            text_->LimitHeight(
                std::max(screen.height() - frame.height() - besidesHeight, fontMetrics().height()));
        // The box sizes itself on a layout request; it then has to be placed again, with its
        // frame on the screen, by where the window system has the box.
        QEvent request(QEvent::LayoutRequest);
        QCoreApplication::sendEvent(this, &request);
        adjustPosition(parentWidget());
        QWindow* handle = windowHandle();
        const QPoint frameAt = handle->position() - QPoint(margins.left(), margins.top());
        handle->setFramePosition(FrameInside(frameAt, size(), margins, screen));
    }

    // Whether Qt's sizing left a run of the text wider than its label, or the box wider or
    // taller than the screen.
    bool CutsItsText() const {
        const auto* label = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        if (label == nullptr || label->isHidden())
            return false;
        const QRect screen = this->screen()->availableGeometry();
        return label->minimumSizeHint().width() > label->width() ||
               frameGeometry().width() > screen.width() || frameGeometry().height() > screen.height();
    }

    MessageText* text_ = nullptr;
    int besides_ = 0;
    QMargins fittedFrame_;
    bool fittedToKnownFrame_ = false;
    HeldKeys held_;
};

std::string RunDialog(const FileDialogRequest& r, bool save) {
    QFileDialog* d = MakeFileDialog(r, save);
    std::string result;
    if (d->exec() == QDialog::Accepted && !d->selectedFiles().isEmpty())
        result = PathFromQt(WithDefaultExt(d->selectedFiles().first(), r.defaultExt));
    delete d;
    return result;
}

} // namespace

QFileDialog* MakeFileDialog(const FileDialogRequest& r, bool save) {
    auto* d = new QFileDialog(QApplication::activeWindow());
    d->setAttribute(Qt::WA_DeleteOnClose, false);
    if (!r.title.empty())
        d->setWindowTitle(ToQt(r.title));
    d->setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    d->setFileMode(save ? QFileDialog::AnyFile
                        : (r.mustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile));
    QString filter = QtFilter(r.filter);
    if (!filter.isEmpty())
        d->setNameFilter(filter);
    if (!r.defaultExt.empty())
        d->setDefaultSuffix(ToQt(r.defaultExt));
    if (!r.initialDir.empty())
        d->setDirectory(PathToQt(r.initialDir));
    if (!r.fileName.empty())
        d->selectFile(PathToQt(r.fileName));
    if (save && !r.askOverwrite)
        d->setOption(QFileDialog::DontConfirmOverwrite, true);
    return d;
}

QMessageBox* MakeMessageBox(const std::string& text, const std::string& caption, Icon icon, Buttons buttons) {
    auto* box = new WrappingMessageBox(QApplication::activeWindow());
    box->setText(ToQt(text));
    box->setWindowTitle(ToQt(caption));
    switch (icon) {
    case Icon::None:
        box->setIcon(QMessageBox::NoIcon);
        break;
    case Icon::Information:
        box->setIcon(QMessageBox::Information);
        break;
    case Icon::Warning:
        box->setIcon(QMessageBox::Warning);
        break;
    case Icon::Error:
    case Icon::Stop:
        box->setIcon(QMessageBox::Critical);
        break;
    case Icon::Question:
        box->setIcon(QMessageBox::Question);
        break;
    }
    switch (buttons) {
    case Buttons::Ok:
        box->setStandardButtons(QMessageBox::Ok);
        break;
    case Buttons::OkCancel:
        box->setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        break;
    case Buttons::YesNo:
        box->setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        break;
    case Buttons::YesNoCancel:
        box->setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    case Buttons::RetryCancel:
        box->setStandardButtons(QMessageBox::Retry | QMessageBox::Cancel);
        break;
    }
    return box;
}

QtPlatform::QtPlatform() : previous_(Install(this)) {}

QtPlatform::~QtPlatform() {
    Install(previous_);
}

Button QtPlatform::MessageBox(const std::string& text, const std::string& caption, Icon icon,
                              Buttons buttons) {
    std::unique_ptr<QMessageBox> box(MakeMessageBox(text, caption, icon, buttons));
    switch (box->exec()) {
    case QMessageBox::Ok:
        return Button::Ok;
    case QMessageBox::Yes:
        return Button::Yes;
    case QMessageBox::No:
        return Button::No;
    case QMessageBox::Retry:
        return Button::Retry;
    default:
        return Button::Cancel;
    }
}

std::string QtPlatform::OpenFileDialog(const FileDialogRequest& request) {
    return RunDialog(request, false);
}

std::string QtPlatform::SaveFileDialog(const FileDialogRequest& request) {
    return RunDialog(request, true);
}

void QtPlatform::Beep() {
    QApplication::beep();
}

bool QtPlatform::IsCtrlHeld() {
    return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ControlModifier);
}

std::string QtPlatform::ProgramFolder() {
    std::string dir = PathFromQt(QCoreApplication::applicationDirPath());
    if (dir.empty() || dir.back() != '/')
        dir += '/';
    return dir;
}

std::string QtPlatform::ProgramPath() {
    return PathFromQt(QCoreApplication::applicationFilePath());
}

void QtPlatform::ProcessEvents() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

std::optional<std::string> QtPlatform::ReadResource(const std::string& name) {
    return ReadResourceBytes(name);
}

void QtPlatform::Fatal(const std::string& text) {
    MessageBox(text, "Assertion failed", Icon::Error, Buttons::Ok);
    std::exit(3);
}

} // namespace platform
