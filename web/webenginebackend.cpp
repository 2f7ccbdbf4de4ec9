// The web view on QtWebEngine (Chromium), with the meanings the natives had on QtWebKit:
// setHtml adds no history entry and has no size limit, url() after it is "", and scripts
// give their value synchronously.
//
// Chromium starts with the first view, once per process: it cannot start again after the
// application that started it has gone. It replaces the JVM's SIGPIPE handler, so a JVM that
// makes web views needs the JDK's libjsig.so preloaded. Its sandbox refuses to run as root;
// the library never turns it off, the user does (QTWEBENGINE_DISABLE_SANDBOX=1).

#include <QEventLoop>
#include <QOpenGLContext>
#include <QPointer>
#include <QQuickWindow>
#include <QTimer>
#include <QVariant>
#include <QWebEngineHistory>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>
#include <algorithm>
#include <memory>
#include <unistd.h>

#include "web/htmlscheme.h"
#include "web/webbackend.h"

namespace Java { namespace Arvel { namespace web {
namespace {

// How long a script may take before evaluateJavaScript gives up on it.
constexpr int ScriptTimeoutMs = 5000;

QWebEngineView* engineView(QWidget* view) { return static_cast<QWebEngineView*>(view); }

// Chromium's own test: the variable's presence, whatever its value, or the flag.
bool sandboxOptedOut()
{
    return qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX")
        || qEnvironmentVariable("QTWEBENGINE_CHROMIUM_FLAGS").split(QLatin1Char(' ')).contains(QLatin1String("--no-sandbox"));
}

// Qt Quick shows the engine's pages; without OpenGL (offscreen, a display without GL) it
// aborts the process, so there its software renderer does it, unless the user chose one.
void chooseRenderer()
{
    if (qEnvironmentVariableIsSet("QT_QUICK_BACKEND")) return;
    QOpenGLContext probe;
    if (!probe.create()) QQuickWindow::setSceneGraphBackend(QStringLiteral("software"));
}

class WebEngineBackend final : public Backend
{
public:
    const QMetaObject* viewClass() const override { return &QWebEngineView::staticMetaObject; }

    QWidget* create() override
    {
        if (retired)
            throw Refused{QStringLiteral("The web view cannot start: QtWebEngine runs once per process, and it ran "
                                         "in an application that has gone. Make web views in one application per JVM.")};
        if (geteuid() == 0 && !sandboxOptedOut())
            throw Refused{QStringLiteral("The web view cannot start: QtWebEngine's sandbox does not run as root. "
                                         "Run as another user, or set QTWEBENGINE_DISABLE_SANDBOX=1 to run it "
                                         "without the sandbox.")};
        if (!html) {
            chooseRenderer();
            HtmlScheme::declare();
            html = new HtmlScheme(QWebEngineProfile::defaultProfile());
        }
        started = true;
        return new QWebEngineView();
    }

    void setUrl(QWidget* view, const QString& url) override { engineView(view)->setUrl(QUrl(url)); }

    QString url(QWidget* view) override
    {
        const QUrl url = engineView(view)->url();
        return HtmlScheme::owns(url) ? QString() : url.toString();
    }

    void setHtml(QWidget* view, const QString& content) override { engineView(view)->setUrl(html->add(view, content)); }

    void go(QWidget* view, Step step) override
    {
        QWebEngineView* v = engineView(view);
        switch (step) {
        case Step::Back:
        case Step::Forward: {
            QWebEngineHistory* history = v->history();
            const int index = neighbourIndex(history, step == Step::Back ? Direction::Back : Direction::Forward);
            if (index >= 0) history->goToItem(history->itemAt(index));
            break;
        }
        case Step::Reload: v->reload(); break;
        case Step::Stop: v->stop(); break;
        }
    }

    bool neighbour(QWidget* view, Direction direction, QString* url) override
    {
        QWebEngineHistory* history = engineView(view)->history();
        const int index = neighbourIndex(history, direction);
        if (index < 0) return false;
        if (url) *url = history->itemAt(index).url().toString();
        return true;
    }

    bool evaluateJavaScript(QWidget* view, const QString& script) override
    {
        // The engine answers only asynchronously: wait for it in a loop of our own, which runs
        // timers and posted events (and so Java's callbacks) but no user input. The answer may
        // come after the wait, or never, if the view goes: it lands in state shared with it.
        struct Wait { bool done = false; bool value = false; QEventLoop* loop = nullptr; };
        auto wait = std::make_shared<Wait>();
        QPointer<QWebEngineView> guarded(engineView(view));
        guarded->page()->runJavaScript(script, [wait](const QVariant& result) {
            wait->done = true;
            wait->value = result.toBool();
            if (wait->loop) wait->loop->quit();
        });
        if (!wait->done) {
            QEventLoop loop;
            wait->loop = &loop;
            QObject::connect(guarded.data(), &QObject::destroyed, &loop, &QEventLoop::quit);
            QTimer::singleShot(ScriptTimeoutMs, &loop, &QEventLoop::quit);
            loop.exec(QEventLoop::ExcludeUserInputEvents);
            wait->loop = nullptr;
        }
        return guarded && wait->done && wait->value;
    }

    void applicationEnding() override { retired = started; }

private:
    // The entries that setHtml made stand for no page of their own, as on WebKit: the history
    // that Java sees skips them, and while one is shown the page before it is the current one.
    static int neighbourIndex(QWebEngineHistory* history, Direction direction)
    {
        const QList<QWebEngineHistoryItem> items = history->items();
        const auto visible = [&](int i) { return !HtmlScheme::owns(items.at(i).url()); };
        // a view that has loaded nothing has no items, yet names item 0 as its current one
        int current = std::min(history->currentItemIndex(), int(items.size()) - 1);
        if (direction == Direction::Forward) {
            for (int i = current + 1; i < items.size(); ++i)
                if (visible(i)) return i;
            return -1;
        }
        while (current >= 0 && !visible(current)) --current;
        for (int i = current - 1; i >= 0; --i)
            if (visible(i)) return i;
        return -1;
    }

    HtmlScheme* html = nullptr;   // belongs to the default profile
    bool started = false;
    bool retired = false;
};

} // namespace
}}} // namespace Java::Arvel::web

extern "C" __attribute__((visibility("default")))
Java::Arvel::web::Backend* arvel_web_backend(int version, const char** failure)
{
    return Java::Arvel::web::backendFor<Java::Arvel::web::WebEngineBackend>(version, failure);
}
