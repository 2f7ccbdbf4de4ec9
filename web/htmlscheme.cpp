#include "web/htmlscheme.h"

#include <QBuffer>
#include <QWebEngineProfile>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>

namespace Java { namespace Arvel { namespace web {

const QByteArray HtmlScheme::name = QByteArrayLiteral("arvel-html");

void HtmlScheme::declare()
{
    // Local, so that pages from the network cannot load it; its own pages reach no local file.
    QWebEngineUrlScheme scheme(name);
    scheme.setSyntax(QWebEngineUrlScheme::Syntax::Path);
    scheme.setFlags(QWebEngineUrlScheme::LocalScheme);
    QWebEngineUrlScheme::registerScheme(scheme);
}

HtmlScheme::HtmlScheme(QWebEngineProfile* profile) : QWebEngineUrlSchemeHandler(profile)
{
    profile->installUrlSchemeHandler(name, this);
}

QUrl HtmlScheme::add(QObject* view, const QString& html)
{
    if (!shown.contains(view))
        connect(view, &QObject::destroyed, this, [this, view] { pages.remove(shown.take(view)); });
    else
        pages.remove(shown.value(view));
    const QString path = QString::number(++serial);
    // A byte order mark decides the encoding before anything the page itself declares.
    pages.insert(path, QByteArrayLiteral("\xEF\xBB\xBF") + html.toUtf8());
    shown.insert(view, path);
    QUrl url;
    url.setScheme(QString::fromLatin1(name));
    url.setPath(path);
    return url;
}

void HtmlScheme::requestStarted(QWebEngineUrlRequestJob* job)
{
    const auto page = pages.constFind(job->requestUrl().path());
    if (page == pages.constEnd()) {
        // a relative reference of such a page, or a page let go: nothing resolves
        job->fail(QWebEngineUrlRequestJob::UrlNotFound);
        return;
    }
    auto* body = new QBuffer(job);
    body->setData(*page);
    job->reply(QByteArrayLiteral("text/html"), body);
}

}}} // namespace Java::Arvel::web
