/*
 * Gives the toolkit's widgets their accessible roles, names, states and text, and keeps screen
 * readers up to date as controls come and go. install() registers factory(), which picks an
 * interface class by widget type or by a property set through showAsImage() or showAsGroup(), and
 * installs a ShowWatcher on the application. The watcher sees every Show and Hide of a toolkit
 * control. It replaces the cached interface of a control that is shown, and after the handler
 * returns it signals each affected page whose reading has changed. Announcer gathers the messages
 * of one handler and shows them as a short-lived Notice that readers speak.
 */
#include "toolkit/Accessibility.h"
#include "toolkit/Button.h"
#include "toolkit/Frame.h"
#include "toolkit/HostWindow.h"
#include "toolkit/ImageBox.h"
#include "toolkit/PageWindow.h"
#include "toolkit/PlotSurface.h"
#include "toolkit/TextBox.h"

#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QLocale>
#include <QPointer>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>
#include <utility>

namespace tk {
namespace {

// The course's window, named by the caption of the page it shows.
class HostAccessible final : public QAccessibleWidget {
public:
    explicit HostAccessible(HostWindow *window) : QAccessibleWidget(window, QAccessible::Window) {}
};

// A page: named by its caption as the window is while it shows the page, and
// read as a dialog is when the focus comes into it: its name, then what it
// shows (its reading, as its description), then the control with the focus.
class PageAccessible final : public QAccessibleWidget {
public:
    explicit PageAccessible(PageWindow *page) : QAccessibleWidget(page, QAccessible::Dialog) {}

    // The description is the page's reading, the same text ShowWatcher compares before it signals
    // DescriptionChanged; the name and every other text come from the widget as usual.
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Description)
            return static_cast<const PageWindow *>(widget())->reading();
        return QAccessibleWidget::text(t);
    }
    // Active with its window: the page shown is where the learner is, not a
    // dialog left waiting beside it.
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        // A page that is hidden, or whose top-level window is not the active one, is never active.
        s.active = widget()->isVisible() && widget()->window()->isActiveWindow();
        return s;
    }
};

// A control that has no accessible parts of its own.
class LeafAccessible : public QAccessibleWidget {
public:
    using QAccessibleWidget::QAccessibleWidget;
    // With no children, a reader sees the control as one object: child() is null for any index and
    // indexOfChild() is -1.
    int childCount() const override { return 0; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
};

class ButtonAccessible final : public LeafAccessible {
public:
    explicit ButtonAccessible(Button *button) : LeafAccessible(button, QAccessible::PushButton) {}

    QAccessible::State state() const override {
        QAccessible::State s = LeafAccessible::state();
        const auto *b = static_cast<const Button *>(widget());
        // Pressed and default follow the button itself, so a reader hears a held or default
        // button.
        s.pressed = b->isDown();
        s.defaultButton = b->isDefault();
        return s;
    }
    QStringList actionNames() const override { return {pressAction(), setFocusAction()}; }
    // The names are matched against those from actionNames(); pressing works whatever the
    // visibility, but focus is moved only onto a visible button.
    void doAction(const QString &action) override {
        auto *b = static_cast<Button *>(widget());
        if (action == pressAction())
            b->press();
        else if (action == setFocusAction() && b->isVisible())
            b->setFocus(Qt::OtherFocusReason);
    }
    // No key is reported for any action.
    QStringList keyBindingsForAction(const QString &) const override { return {}; }
};

// A picture or a plot: an image, with what it teaches as its description.
class ImageAccessible final : public QAccessibleWidget, public QAccessibleImageInterface {
public:
    explicit ImageAccessible(QWidget *picture) : QAccessibleWidget(picture, QAccessible::Graphic) {}

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        // Only a plot can be busy, and only while it is being drawn; other images never are.
        if (const auto *plot = qobject_cast<const PlotSurface *>(widget()))
            s.busy = plot->isBeingDrawn(); // an animation is drawing it
        return s;
    }

    QString imageDescription() const override { return widget()->accessibleDescription(); }
    QSize imageSize() const override { return widget()->size(); }
    // The image's position is the widget's top-left corner in screen coordinates.
    QPoint imagePosition() const override { return widget()->mapToGlobal(QPoint(0, 0)); }

    // Without this cast a client could not reach the image interface, and so not its description,
    // size or position.
    void *interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ImageInterface)
            return static_cast<QAccessibleImageInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }
};

// A text box: a text, read-only unless the learner may type in it; its
// name says what it is, its text is its value. A display is its own
// accessible text; a box with an editor is read through its editor, which
// takes the focus.
class TextAccessible final : public LeafAccessible,
                             public QAccessibleTextInterface,
                             public QAccessibleEditableTextInterface {
public:
    // The wrapped widget is the editor or the box itself (see factory), while m_box is always the
    // box whose text and layout are read.
    TextAccessible(QWidget *widget, TextBox *box)
        : LeafAccessible(widget, QAccessible::EditableText), m_box(box) {}

    // The role set in the constructor is overridden here: a label reads as static text.
    QAccessible::Role role() const override {
        return m_box->isLabel() ? QAccessible::StaticText : QAccessible::EditableText;
    }

    // editable() is false for every label, so a label is always read-only and never multi-line.
    QAccessible::State state() const override {
        QAccessible::State s = LeafAccessible::state();
        s.readOnly = !editable();
        s.editable = editable();
        s.multiLine = !m_box->isLabel();
        s.selectableText = selectable();
        if (m_box->isLabel())
            s.focusable = false; // read with its picture, never a field to fill
        return s;
    }
    // With an editor the interface wraps the editor widget, so name and description are taken from
    // the box instead.
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value)
            return plain();
        if ((t == QAccessible::Name || t == QAccessible::Description) && editor())
            return t == QAccessible::Name ? m_box->accessibleName()
                                          : m_box->accessibleDescription();
        return LeafAccessible::text(t);
    }
    // The editable interface is offered only while the box is editable, so a client cannot edit a
    // read-only box.
    void *interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        if (type == QAccessible::EditableTextInterface && editable())
            return static_cast<QAccessibleEditableTextInterface *>(this);
        return LeafAccessible::interface_cast(type);
    }

    // QAccessibleTextInterface
    void selection(int index, int *start, int *end) const override {
        *start = *end = 0;
        // A display has no editor and reports an empty selection at 0.
        if (!editor())
            return;
        const QTextCursor c = editor()->textCursor();
        // There is only ever one selection, at index 0.
        if (index == 0 && c.hasSelection()) {
            *start = c.selectionStart();
            *end = c.selectionEnd();
        }
    }
    int selectionCount() const override {
        return editor() && editor()->textCursor().hasSelection() ? 1 : 0;
    }
    // Adding a selection replaces the current one, since at most one exists.
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    // The cursor keeps its position; only its anchor is dropped.
    void removeSelection(int) override {
        if (!selectable())
            return;
        QTextCursor c = editor()->textCursor();
        c.clearSelection();
        editor()->setTextCursor(c);
    }
    // selectable() is false without an editor, so editor() is valid past this check. Both ends are
    // clamped: in a 5-character text, start 2 and end 9 select 2 to 5.
    void setSelection(int, int start, int end) override {
        if (!selectable())
            return;
        QTextCursor c(editor()->document());
        c.setPosition(clamp(start));
        c.setPosition(clamp(end), QTextCursor::KeepAnchor);
        editor()->setTextCursor(c);
    }
    int cursorPosition() const override { return editor() ? editor()->textCursor().position() : 0; }
    void setCursorPosition(int position) override {
        if (!selectable())
            return;
        QTextCursor c(editor()->document());
        c.setPosition(clamp(position));
        editor()->setTextCursor(c);
    }
    // mid() takes end - start characters: start 2, end 5 gives the three characters at 2, 3 and 4.
    QString text(int start, int end) const override { return plain().mid(start, end - start); }
    int characterCount() const override { return int(plain().size()); }
    // The box-local rectangle is moved to screen coordinates; its size is kept.
    QRect characterRect(int offset) const override {
        const QRect here = m_box->characterRect(offset);
        return QRect(m_box->mapToGlobal(here.topLeft()), here.size());
    }
    // The reverse of characterRect(): a screen point is mapped into the box before the box finds
    // the offset.
    int offsetAtPoint(const QPoint &point) const override {
        return m_box->offsetAt(m_box->mapFromGlobal(point));
    }
    // Only the start is used: the vertical bar moves by the line's top in viewport coordinates,
    // bringing that line to the top; at value 40 with the line at 120, the bar goes to 160.
    void scrollToSubstring(int start, int) override {
        if (!editor())
            return; // a display shows its whole text
        const QRect line = m_box->characterRect(clamp(start));
        const QPoint inViewport = editor()->viewport()->mapFrom(m_box, line.topLeft());
        QScrollBar *bar = editor()->verticalScrollBar();
        bar->setValue(bar->value() + inViewport.y());
    }
    // One run covers the whole text, whatever the offset; a locale named de_DE gives
    // "language:de-DE;".
    QString attributes(int offset, int *start, int *end) const override {
        *start = 0;
        *end = characterCount();
        Q_UNUSED(offset);
        // The language the texts are written in, as the application's locale
        // says: a screen reader takes its voice for it.
        return QStringLiteral("language:%1;").arg(QLocale().name().replace(u'_', u'-'));
    }
    // Lines come from the box's own layout through lineRange(); other boundaries use Qt's default.
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int *start,
                         int *end) const override {
        if (boundary != QAccessible::LineBoundary)
            return QAccessibleTextInterface::textAtOffset(offset, boundary, start, end);
        std::tie(*start, *end) = m_box->lineRange(offset);
        return text(*start, *end);
    }
    // Stepping one character back from the line's start lands in the previous line; the first line
    // has none before it.
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int *start,
                             int *end) const override {
        if (boundary != QAccessible::LineBoundary)
            return QAccessibleTextInterface::textBeforeOffset(offset, boundary, start, end);
        const int lineStart = m_box->lineRange(offset).first;
        if (lineStart == 0) {
            *start = *end = 0;
            return {};
        }
        return textAtOffset(lineStart - 1, boundary, start, end);
    }
    // The line's end is the first offset of the next line; when the line reaches the end of the
    // text, an empty range at the end is returned.
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int *start,
                            int *end) const override {
        if (boundary != QAccessible::LineBoundary)
            return QAccessibleTextInterface::textAfterOffset(offset, boundary, start, end);
        const int lineEnd = m_box->lineRange(offset).second;
        if (lineEnd >= characterCount()) {
            *start = *end = characterCount();
            return {};
        }
        return textAtOffset(lineEnd, boundary, start, end);
    }

    // QAccessibleEditableTextInterface
    void deleteText(int start, int end) override { replaceText(start, end, QString()); }
    void insertText(int offset, const QString &text) override { replaceText(offset, offset, text); }
    // Inserting replaces an empty range and deleting inserts nothing, so every edit goes through
    // this check and the clamping.
    void replaceText(int start, int end, const QString &text) override {
        if (!editable())
            return;
        QTextCursor c(editor()->document());
        c.setPosition(clamp(start));
        c.setPosition(clamp(end), QTextCursor::KeepAnchor);
        c.insertText(text);
    }

private:
    // Null for a display, which has no editor.
    TextEditor *editor() const { return m_box->editor(); }
    QString plain() const { return m_box->plainText(); }
    // Editable needs both the Editable mode and a box that is not a label.
    bool editable() const { return m_box->mode() == TextBox::Mode::Editable && !m_box->isLabel(); }
    bool selectable() const {
        return editor() &&
               (editor()->textInteractionFlags().testFlag(Qt::TextSelectableByKeyboard) ||
                editor()->textInteractionFlags().testFlag(Qt::TextSelectableByMouse));
    }
    // Bounds an offset to 0..characterCount(), so offsets from a client cannot leave the text.
    int clamp(int offset) const { return qBound(0, offset, characterCount()); }

    TextBox *m_box;
};

class NoticeAccessible final : public LeafAccessible {
public:
    explicit NoticeAccessible(Notice *notice) : LeafAccessible(notice, QAccessible::Notification) {}
};

// Only these types are watched for Show and Hide; HostWindow and Notice are not among them.
bool isToolkitControl(const QObject *object) {
    return qobject_cast<const Button *>(object) || qobject_cast<const TextBox *>(object) ||
           qobject_cast<const TextEditor *>(object) || qobject_cast<const ImageBox *>(object) ||
           qobject_cast<const PlotSurface *>(object) || qobject_cast<const Frame *>(object) ||
           qobject_cast<const PageWindow *>(object);
}

// A TextEditor wraps its box's text, while a TextBox with an editor gets no TextAccessible of its
// own. Returning nullptr leaves the object to Qt's other factories.
QAccessibleInterface *factory(const QString &, QObject *object) {
    if (auto *window = qobject_cast<HostWindow *>(object))
        return new HostAccessible(window);
    if (auto *page = qobject_cast<PageWindow *>(object))
        return new PageAccessible(page);
    if (auto *button = qobject_cast<Button *>(object))
        return new ButtonAccessible(button);
    if (auto *editor = qobject_cast<TextEditor *>(object))
        return new TextAccessible(editor, editor->box());
    if (auto *box = qobject_cast<TextBox *>(object); box && !box->editor())
        return new TextAccessible(box, box);
    // An image by type, or any widget marked by showAsImage().
    if (qobject_cast<ImageBox *>(object) || qobject_cast<PlotSurface *>(object) ||
        (object && object->isWidgetType() &&
         object->property(accessibility::ImageProperty).toBool()))
        return new ImageAccessible(static_cast<QWidget *>(object));
    if (auto *notice = qobject_cast<Notice *>(object))
        return new NoticeAccessible(notice);
    // Marked by showAsGroup(): a plain widget interface with the Grouping role.
    if (object && object->isWidgetType() && object->property(accessibility::GroupProperty).toBool())
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Grouping);
    return nullptr;
}

// A control that is shown becomes a new accessible object: what a screen
// reader learnt of it while it was hidden (that it was not visible) does not
// stay with it, since the window system tells readers only that it is showing.
class ShowWatcher final : public QObject {
public:
    using QObject::QObject;

protected:
    // Returns false in every case, so the event still reaches the control. A shown control is
    // renewed, and both Show and Hide queue the page found from its parent.
    bool eventFilter(QObject *watched, QEvent *event) override {
        const QEvent::Type type = event->type();
        if ((type != QEvent::Show && type != QEvent::Hide) || !QAccessible::isActive() ||
            !isToolkitControl(watched))
            return false;
        auto *control = static_cast<QWidget *>(watched);
        if (type == QEvent::Show)
            renew(control);
        if (PageWindow *page = PageWindow::of(control->parentWidget()))
            readingMayChange(page);
        return false;
    }

private:
    // What a page shows has changed: once the handler has returned, readers
    // that keep the page's description hear that it is new.
    void readingMayChange(PageWindow *page) {
        // A page is queued only once per batch, and a single timer serves the batch.
        if (m_changed.contains(page))
            return;
        m_changed << page;
        // A zero timer runs once the current event handling has finished. exchange() empties the
        // list first, so pages queued during the loop start a new batch.
        QTimer::singleShot(0, this, [this] {
            const QList<QPointer<PageWindow>> pages = std::exchange(m_changed, {});
            for (PageWindow *page : pages) {
                // The page may have been deleted since it was queued.
                if (!page)
                    continue;
                const QString reading = page->reading();
                // The event is sent only when the reading differs from the one stored when the
                // last event was sent.
                if (page->property(LastReading).toString() == reading)
                    continue;
                page->setProperty(LastReading, reading);
                QAccessibleEvent changed(page, QAccessible::DescriptionChanged);
                QAccessible::updateAccessibility(&changed);
            }
        });
    }

    // The dynamic property holding the reading last signalled for a page.
    static constexpr const char *LastReading = "tk-reading";
    QList<QPointer<PageWindow>> m_changed;

    static void renew(QWidget *control) {
        QAccessibleInterface *old = QAccessible::queryAccessibleInterface(control);
        // A control that no reader has asked about yet has nothing to forget.
        if (!old)
            return;
        // The old interface is announced gone before it is deleted. The event built from the
        // control afterwards then goes through the factory to a fresh interface.
        QAccessibleEvent gone(old, QAccessible::ObjectDestroyed);
        QAccessible::updateAccessibility(&gone);
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(old));
        QAccessibleEvent created(control, QAccessible::ObjectCreated);
        QAccessible::updateAccessibility(&created);
    }
};

} // namespace

namespace accessibility {

void showAsImage(QWidget *widget) {
    // The factory reads this only when it creates the interface.
    widget->setProperty(ImageProperty, true);
}

void showAsGroup(QWidget *widget, const QString &name) {
    widget->setProperty(GroupProperty, true);
    widget->setAccessibleName(name);
}

void install() {
    QCoreApplication *app = QCoreApplication::instance();
    const QString marker = QStringLiteral("tk::accessibility");
    // The marker child shows that an earlier call has installed it; without an application there
    // is nothing to install into.
    if (!app || app->findChild<QObject *>(marker, Qt::FindDirectChildrenOnly))
        return;
    QAccessible::installFactory(&factory);
    // Filtering the application lets the watcher see events for every object, and as the
    // application's child it lives as long as the application.
    auto *watcher = new ShowWatcher(app);
    watcher->setObjectName(marker);
    app->installEventFilter(watcher);
}

} // namespace accessibility

// The announcer is owned by the window, which is also the parent of its notices.
Announcer::Announcer(QWidget *window) : QObject(window) {
    setObjectName(QStringLiteral("Annonce"));
}

void Announcer::announce(const QString &message) {
    if (message.isEmpty())
        return;
    // The first message of a batch schedules appear(); later ones are joined with a space, so
    // "Saved" then "Page 2" become "Saved Page 2".
    if (m_pending.isEmpty())
        QTimer::singleShot(0, this, &Announcer::appear);
    else
        m_pending += QLatin1Char(' ');
    m_pending += message;
}

void Announcer::appear() {
    // A notification that appears is spoken by screen readers. It is hidden
    // again soon after, so that a review of the page does not read it, and
    // kept a while longer for a reader that asks what it said.
    auto *notice = new Notice(static_cast<QWidget *>(parent()), m_pending);
    // The message is kept for message(), and the pending text is emptied, so the next announce()
    // starts a new batch.
    m_last = std::exchange(m_pending, {});
    notice->show();
    // Both timers belong to the notice, so they are dropped if it goes first.
    QTimer::singleShot(ShownMs, notice, &QWidget::hide);
    QTimer::singleShot(KeptMs, notice, &QObject::deleteLater);
}

// A 1×1, hidden, focusless, mouse-transparent widget whose accessible name is the message;
// appear() makes it visible.
Notice::Notice(QWidget *window, const QString &message) : QWidget(window) {
    setObjectName(QStringLiteral("Annonce"));
    setAccessibleName(message);
    setGeometry(0, 0, 1, 1);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

} // namespace tk
