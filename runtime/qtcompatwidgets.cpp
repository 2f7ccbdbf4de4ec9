// The widget classes that Qt 6 removed: the desktop widget and the QRegExp validator.

#include "runtime/qtcompat.h"

#include <QApplication>
#include <QDateTimeEdit>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#else
#include <QDesktopWidget>
#include <QRegExp>
#include <QRegExpValidator>
#endif

#include "runtime/nuvapplication.h"

namespace Java { namespace Arvel { namespace qtcompat {

#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
namespace {

// Never shown: it stands for the whole virtual desktop, as Qt 5's desktop widget did, and
// follows the screens as they come, go and change.
class DesktopWidget : public QWidget
{
public:
    DesktopWidget()
    {
        setAttribute(Qt::WA_DontShowOnScreen);
        follow();
        connect(qApp, &QGuiApplication::screenAdded, this, &DesktopWidget::follow);
        connect(qApp, &QGuiApplication::screenRemoved, this, &DesktopWidget::follow);
        connect(qApp, &QGuiApplication::primaryScreenChanged, this, &DesktopWidget::follow);
    }

private:
    void follow()
    {
        QScreen* primary = QGuiApplication::primaryScreen();
        if (!primary) return;
        disconnect(watched);
        watched = connect(primary, &QScreen::virtualGeometryChanged, this, &DesktopWidget::follow);
        setGeometry(primary->virtualGeometry());
    }

    QMetaObject::Connection watched;
};

QPointer<QWidget> theDesktop;

void deleteDesktop() { delete theDesktop.data(); }

} // namespace

QWidget* desktop()
{
    NuvApplication* app = NuvApplication::instance();
    if (!app) return nullptr;
    if (!theDesktop) {
        theDesktop = new DesktopWidget();
        app->addTeardownStep(&deleteDesktop);
    }
    return theDesktop;
}

QValidator* regExpValidator(const QString& pattern, QObject* parent)
{
    // QRegExp's '.' matched a line break, and its \w, \d and \s were Unicode classes.
    const QRegularExpression expression(pattern, QRegularExpression::DotMatchesEverythingOption
                                                     | QRegularExpression::UseUnicodePropertiesOption);
    return new QRegularExpressionValidator(expression, parent);
}

bool timeEditorCanShow(const QDateTimeEdit* editor, const QDateTime& value)
{
    if (editor->timeSpec() != Qt::LocalTime || !editor->displayFormat().contains(QLatin1Char('t'))) return true;
    const int offset = value.offsetFromUtc();
    if (offset >= 0 || offset % 3600 == 0) return true;
    const int msecs = value.time().msecsSinceStartOfDay();
    return msecs == 0 || msecs >= -offset * 1000;
}

#else

bool timeEditorCanShow(const QDateTimeEdit*, const QDateTime&)
{
    return true;
}

QWidget* desktop()
{
    return QApplication::desktop();
}

QValidator* regExpValidator(const QString& pattern, QObject* parent)
{
    return new QRegExpValidator(QRegExp(pattern, Qt::CaseSensitive, QRegExp::RegExp), parent);
}

#endif

}}} // namespace Java::Arvel::qtcompat
