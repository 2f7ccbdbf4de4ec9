#ifndef ARVEL_QTCOMPAT_H
#define ARVEL_QTCOMPAT_H

// What the Java side expects of Qt 4 calls that Qt 5 no longer has, and every difference
// between Qt 5 and Qt 6, in one place: the rest of the library holds no version test.

#include <QEventLoop>
#include <QFont>
#include <QLocale>
#include <QPoint>
#include <QStringList>
#include <QStyle>
#include <Qt>

#include "runtime/handles.h"

class QDateTime;
class QKeySequence;
class QMouseEvent;
class QDateTimeEdit;
class QObject;
class QValidator;
class QWidget;

namespace Java { namespace Arvel { namespace qtcompat {

// QEventLoop::DeferredDeletion of Qt 4: deferred deletions run on this processEvents.
constexpr int DeferredDeletionFlag = 0x10;

// processEvents with Qt 4's flags; deletions put off outside any event delivery run too,
// which Qt 5 leaves for sendPostedEvents.
void processEvents(int flags);

// What Qt must be told before the application exists. Qt 6's web engine, which the first web
// view loads after the application is made, needs OpenGL contexts shared with the
// application's and crashes without (Qt 5's sets that up itself when loaded late); but on X11
// Qt 6.4.2 crashes deleting an application with shared contexts, so there they are not asked
// for and the web view is refused instead. It also keeps the thread's Qt data until the
// process ends (Qt 6 frees it at exit while its plug-ins still use it).
void beforeApplication();
// Whether a web view's engine can start in this application.
bool webEngineCanStart();

// The most rows one drawImage should hand the raster engine. Qt 6 splits a blend of 96 rows or
// more into segments for its GUI thread pool and waits for them, blending none itself: waking
// the threads costs more than it saves for an image drawn at once, and on a loaded machine
// the caller waits for threads that get no processor. Qt 5 blends every row on the caller's
// thread.
int rowsPerBlend();

// QApplication::syncX: flush and wait for the X server (nothing on other platforms).
void syncX();

// qt_x11_wait_for_window_manager: wait (bounded) until the window is exposed.
void waitForWindowManager(QWidget* widget);

// Qt 4 connection types: 3 was AutoCompatConnection, 4 BlockingQueuedConnection.
Qt::ConnectionType connectionType(int qt4Type);

// Qt 4's WindowOkButtonHint and WindowCancelButtonHint mean other things in Qt 5.
constexpr int Qt4OnlyWindowFlags = 0x00180000;
inline Qt::WindowFlags windowFlags(int qt4Flags) { return Qt::WindowFlags(qt4Flags & ~Qt4OnlyWindowFlags); }

// Qt 4 standard pixmaps: Qt 5 put SP_DirLinkOpenIcon at 24, so Qt 4's 24 (SP_FileIcon) to 68
// (SP_MediaVolumeMuted) are one higher in Qt 5; below 24 and the custom range they agree.
QStyle::StandardPixmap standardPixmap(int qt4Value);

// The event accessors Qt 6 deprecated: a mouse event's position (rounded, as Qt 5's x() and
// y()) and a key sequence's key as Qt's int of key and modifiers.
QPoint mousePosition(const QMouseEvent& event);
int keyOf(const QKeySequence& sequence, int index);

// QAbstractEventDispatcher::hasPendingEvents, which Qt 6 dropped without a public successor.
bool hasPendingEvents();

// The desktop widget Java holds a handle of: Qt 5's QApplication::desktop(); Qt 6 has none,
// so an unshown widget of the library's own spans the virtual desktop, for as long as the
// application lives.
QWidget* desktop();

// Xlib's Display of Qt's X11 connection, or null when Qt does not run on X11.
void* x11Display();

// A validator that accepts what QRegExp(pattern, Qt::CaseSensitive, QRegExp::RegExp) matches
// whole: QRegExpValidator on Qt 5, QRegularExpressionValidator where QRegExp is gone.
QValidator* regExpValidator(const QString& pattern, QObject* parent);

// False where Qt's parser recurses without end on the editor's text of that value, until the
// stack overflows. Qt 6.4 does so in local time with a "t" section in the format, in zones
// west of UTC whose offset is not a whole number of hours (TZ=NST3:30), for every time of day
// after midnight and before the offset (00:00:01 to 03:29:59 in Newfoundland); Qt 5 does not.
bool timeEditorCanShow(const QDateTimeEdit* editor, const QDateTime& value);

// QLocale::Language as Java knows it: Qt 5's numbers (Qt 6 renumbered the languages
// alphabetically). A language that Qt 5 did not know is AnyLanguage.
int javaLanguage(QLocale::Language language);

// Font weights as Java knows them, Qt 5's 0-99 scale (Normal 50, Bold 75), and Qt's own
// scale of this build (Qt 6: 100-900); each Qt 5 weight comes back from Qt 6 unchanged.
int qtFontWeight(int javaWeight);
int javaFontWeight(int qtWeight);
inline QFont font(const QString& family, int pointSize, int javaWeight, bool italic)
{
    return QFont(family, pointSize, qtFontWeight(javaWeight), italic);
}
inline void setFontWeight(QFont& font, int qtWeight) { font.setWeight(QFont::Weight(qtWeight)); }

// QFont::toString and fromString in Qt 5's format, which Qt 6 changed ("family,pointSizeF,
// pixelSize,styleHint,weight,style,underline,strikeOut,fixedPitch,0[,styleName]", weight on
// Java's scale). False when the text is no such description.
QString fontString(const QFont& font);
bool fontFromString(QFont& font, const QString& description);

// The list, empty before, made `count` null strings long, and its strings as one array: each
// element may then be written by another thread (its own elements only), with no copy and no
// reference count touched. Qt 5's QList keeps a QString in place in its array, as Qt 6's does.
QString* resizedStrings(QStringList& list, int count);
// Where a string keeps its reference count: the line that a copy of it writes to.
inline const void* sharedHeader(QString& text)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    return text.data_ptr().d_ptr();
#else
    return text.data_ptr();
#endif
}

}}} // namespace Java::Arvel::qtcompat

#endif
