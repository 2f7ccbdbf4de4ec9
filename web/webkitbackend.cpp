// The web view on QtWebKit, a build option on Qt 5 (QtWebKit has had no security fix since
// 2020). WebKit starts with the first view; its JavaScript engine then replaces the JVM's
// SIGUSR2 handler, so a JVM that makes web views needs the JDK's libjsig.so preloaded.

#include <QUrl>
#include <QVariant>
#include <QtWebKit/QWebHistory>
#include <QtWebKit/QWebSettings>
#include <QtWebKitWidgets/QWebFrame>
#include <QtWebKitWidgets/QWebPage>
#include <QtWebKitWidgets/QWebView>

#include "web/webbackend.h"

namespace Java { namespace Arvel { namespace web {
namespace {

QWebView* webKitView(QWidget* view) { return static_cast<QWebView*>(view); }

class WebKitBackend final : public Backend
{
public:
    const QMetaObject* viewClass() const override { return &QWebView::staticMetaObject; }
    QWidget* create() override { return new QWebView(); }
    void setUrl(QWidget* view, const QString& url) override { webKitView(view)->setUrl(QUrl(url)); }
    QString url(QWidget* view) override { return webKitView(view)->url().toString(); }
    void setHtml(QWidget* view, const QString& html) override { webKitView(view)->setHtml(html, QUrl()); }

    void go(QWidget* view, Step step) override
    {
        QWebView* v = webKitView(view);
        switch (step) {
        case Step::Back: v->back(); break;
        case Step::Forward: v->forward(); break;
        case Step::Reload: v->reload(); break;
        case Step::Stop: v->stop(); break;
        }
    }

    bool neighbour(QWidget* view, Direction direction, QString* url) override
    {
        QWebHistory* history = webKitView(view)->history();
        const bool back = direction == Direction::Back;
        if (!history || !(back ? history->canGoBack() : history->canGoForward())) return false;
        if (url) *url = (back ? history->backItem() : history->forwardItem()).url().toString();
        return true;
    }

    bool evaluateJavaScript(QWidget* view, const QString& script) override
    {
        QWebPage* page = webKitView(view)->page();
        if (!page) return false;
        QWebFrame* frame = page->currentFrame();
        if (!frame) frame = page->mainFrame();
        if (!frame) return false;
        // Running what Java gives is the job; the script's own effects happen all the same.
        return frame->evaluateJavaScript(script).toBool();
    }

    // WebKit's caches crash the next application unless they are emptied before this one goes.
    void applicationEnding() override { QWebSettings::clearMemoryCaches(); }
};

} // namespace
}}} // namespace Java::Arvel::web

extern "C" __attribute__((visibility("default")))
Java::Arvel::web::Backend* arvel_web_backend(int version, const char** failure)
{
    return Java::Arvel::web::backendFor<Java::Arvel::web::WebKitBackend>(version, failure);
}
