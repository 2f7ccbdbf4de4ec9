#ifndef ARVEL_HTMLSCHEME_H
#define ARVEL_HTMLSCHEME_H

#include <QByteArray>
#include <QHash>
#include <QUrl>
#include <QWebEngineUrlSchemeHandler>

class QWebEngineProfile;

namespace Java { namespace Arvel { namespace web {

// Serves the pages that setHtml gives, under a URL scheme of the library's own. QtWebEngine's
// own setHtml goes through a data: URL, which it limits to 2 MB; a page of ours has no limit,
// and its history entries are known by their scheme.
class HtmlScheme final : public QWebEngineUrlSchemeHandler
{
public:
    static const QByteArray name;

    // Declares the scheme to the engine: before the engine's first profile exists.
    static void declare();
    static bool owns(const QUrl& url) { return url.scheme() == QLatin1String(name); }

    explicit HtmlScheme(QWebEngineProfile* profile);

    // The URL that serves html for that view: its earlier page is let go, and so is this one
    // when the view goes.
    QUrl add(QObject* view, const QString& html);
    void requestStarted(QWebEngineUrlRequestJob* job) override;

private:
    QHash<QString, QByteArray> pages;      // by the URL's path
    QHash<const QObject*, QString> shown;  // each view's page
    quint64 serial = 0;
};

}}} // namespace Java::Arvel::web

#endif
