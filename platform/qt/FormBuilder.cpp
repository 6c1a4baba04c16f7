/*
 * Builds a form's widgets from a table of layout rows, read in order. A Form row sets up the form
 * itself; every other row makes one widget, under the form or under an earlier row it names as its
 * parent, then places and styles it. Parents are found by name among the rows already built, so a
 * parent row must come before its children. Texts are fitted once, after all rows are built.
 */
#include "FormBuilder.h"

#include "ByteLimitValidator.h"
#include "QtPlatform.h"
#include "Resources.h"
#include "TextFit.h"
#include "Widgets.h"
#include "platform/Assert.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <map>
#include <string>

namespace platform {

// The low byte is red, the next green, the third blue; bits above them are dropped. For example
// 0x0000FF gives red 255, and 0xFF0000 gives blue 255.
QColor FromBgr(int64_t bgr) {
    auto v = static_cast<uint32_t>(bgr);
    return QColor(static_cast<int>(v & 0xFF), static_cast<int>((v >> 8) & 0xFF),
                  static_cast<int>((v >> 16) & 0xFF));
}

// Reported under FormBuilder with code 1; BuildForm's check for an unknown parent uses code 2.
void ComponentMissing(const char* name) {
    AssertFailed(name, "FormBuilder", 1);
}

namespace {

// Makes the bare widget for a row's kind, with a null caption read as empty text. A Form row
// yields nullptr; BuildForm handles it before it gets here.
QWidget* Create(const LayoutRow& row, QWidget* parent) {
    const QString caption = row.caption ? ToQt(row.caption) : QString();
    switch (row.kind) {
    case Kind::Panel: {
        auto* f = new QFrame(parent);
        f->setFrameShape(QFrame::Panel);
        f->setFrameShadow(QFrame::Raised);
        return f;
    }
    case Kind::GroupBox:
        return new QGroupBox(caption, parent);
    case Kind::Label:
        return new QLabel(caption, parent);
    case Kind::Edit: {
        auto* e = new QLineEdit(caption, parent);
        // A maxLength of 0 or less leaves the edit without a byte limit.
        if (row.style.maxLength > 0) {
            LimitBytes(e, row.style.maxLength);
        }
        return e;
    }
    case Kind::CheckBox:
        return new QCheckBox(caption, parent);
    case Kind::ComboBox:
        return new ComboBox(parent);
    case Kind::Button:
        return new PushButton(caption, parent);
    case Kind::Picture: {
        auto* p = new PictureBox(parent);
        p->SetAutoSize(row.style.autoSize);
        if (row.style.picture)
            p->SetImage(LoadPicture(row.style.picture));
        return p;
    }
    case Kind::Shape: {
        // Without a pen colour the outline is black; only the Dotted style draws dotted.
        auto* s = new OutlineShape(parent);
        s->SetPen(row.style.penColor == kNoColor ? QColor(Qt::black) : FromBgr(row.style.penColor),
                  row.style.penWidth, row.style.penStyle == PenStyle::Dotted);
        return s;
    }
    case Kind::Bevel: {
        auto* f = new QFrame(parent);
        f->setFrameShape(QFrame::Box);
        f->setFrameShadow(QFrame::Sunken);
        return f;
    }
    case Kind::PaintBox:
        return new PaintBox(parent);
    case Kind::ListBox:
        return new QListWidget(parent);
    case Kind::Form:
        break;
    }
    return nullptr;
}

void ApplyStyle(QWidget* w, const LayoutRow& row) {
    const Style& s = row.style;
    // Changes start from the widget's own font, so a part the row does not set stays. Bold is set
    // whenever any font part is given: a row with a font name but no bold turns bold off.
    if (s.font || s.fontPx > 0 || s.bold) {
        QFont f = w->font();
        if (s.font)
            f.setFamily(ToQt(s.font));
        if (s.fontPx > 0)
            f.setPixelSize(s.fontPx);
        f.setBold(s.bold);
        w->setFont(f);
    }
    if (s.color != kNoColor || s.fontColor != kNoColor) {
        QPalette pal = w->palette();
        if (s.color != kNoColor) {
            pal.setColor(QPalette::Window, FromBgr(s.color));
            // Without auto-fill the Window colour is not painted behind the widget.
            w->setAutoFillBackground(true);
        }
        if (s.fontColor != kNoColor) {
            pal.setColor(QPalette::WindowText, FromBgr(s.fontColor));
            pal.setColor(QPalette::ButtonText, FromBgr(s.fontColor));
            // A check box draws its tick in the text colour on its own light box, so
            // only its caption takes the colour; the tick stays dark.
            if (row.kind != Kind::CheckBox)
                pal.setColor(QPalette::Text, FromBgr(s.fontColor));
        }
        w->setPalette(pal);
    }
    if (s.handCursor)
        w->setCursor(Qt::PointingHandCursor);
}

} // namespace

void BuildForm(QWidget* form, std::span<const LayoutRow> rows) {
    std::map<std::string, QWidget*> byName;
    for (const LayoutRow& row : rows) {
        if (row.kind == Kind::Form) {
            form->setObjectName(QString::fromLatin1(row.name));
            if (row.caption)
                form->setWindowTitle(ToQt(row.caption));
            form->resize(row.w, row.h);
            ApplyStyle(form, row);
            // The form is registered under its name, so that rows can name it as their parent.
            byName[row.name] = form;
            continue;
        }
        QWidget* parent = form;
        if (row.parent != nullptr) {
            auto it = byName.find(row.parent);
            // A parent that no earlier row built fails the assertion.
            PW_ASSERT(it != byName.end(), row.parent, "FormBuilder", 2);
            parent = it->second;
        }
        QWidget* w = Create(row, parent);
        w->setObjectName(QString::fromLatin1(row.name));
        w->setGeometry(row.x, row.y, row.w, row.h);
        // An auto-sized picture with an image that loaded takes the image's own size instead of
        // the row's w and h.
        if (row.kind == Kind::Picture && row.style.autoSize) {
            auto* p = static_cast<PictureBox*>(w);
            if (!p->Image().isNull())
                p->resize(p->Image().size());
        }
        ApplyStyle(w, row);
        if (row.style.hidden)
            w->hide();
        // A later row of the same name replaces the earlier in byName, so rows after it attach to
        // the later widget.
        byName[row.name] = w;
    }
    // Runs once at the end, when every widget has its font, caption and size.
    FitTexts(*form);
}

} // namespace platform
