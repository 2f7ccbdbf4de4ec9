#ifndef ARVEL_WEBBACKEND_H
#define ARVEL_WEBBACKEND_H

// The web view's engine, seen from the natives. Each engine (QtWebEngine, QtWebKit) lives in
// a shared library of its own that the first web view loads, so that a process that makes no
// web view maps no engine, starts no helper process and keeps its signal handlers. The two
// libraries meet only here: one C entry point that hands out this interface, nothing linked.

#include <QString>

class QMetaObject;
class QWidget;

namespace Java { namespace Arvel { namespace web {

class Backend
{
public:
    enum class Step { Back, Forward, Reload, Stop };
    enum class Direction { Back, Forward };

    // Raised to the natives, which report it as a failure; the message says why and what to do.
    struct Refused { QString message; };

    virtual ~Backend() = default;

    // The class of the engine's views: a handle names a web view when its object inherits it.
    virtual const QMetaObject* viewClass() const = 0;
    // A new view without parent; throws Refused when the engine cannot start in this process.
    virtual QWidget* create() = 0;
    virtual void setUrl(QWidget* view, const QString& url) = 0;
    // The page's URL; "" while it shows what setHtml gave.
    virtual QString url(QWidget* view) = 0;
    // Shows html with no base URL, of any size, without a history entry.
    virtual void setHtml(QWidget* view, const QString& html) = 0;
    virtual void go(QWidget* view, Step step) = 0;
    // The URL of the history's neighbour in that direction, or false when there is none.
    virtual bool neighbour(QWidget* view, Direction direction, QString* url) = 0;
    // The script's value as a boolean. May run the event loop (never user input) while it waits,
    // and the view may be gone when it returns.
    virtual bool evaluateJavaScript(QWidget* view, const QString& script) = 0;
    // The application that made the views is going; runs before Qt's own teardown.
    virtual void applicationEnding() = 0;
};

// The interface's version: the entry point refuses a caller of another one.
constexpr int BackendVersion = 1;

// What each engine's entry point returns: its one backend, for a caller of this version.
template<class Engine> Backend* backendFor(int version, const char** failure)
{
    if (version != BackendVersion) {
        *failure = "the web engine library belongs to another version of libarvel-qt";
        return nullptr;
    }
    static Engine backend;
    return &backend;
}

}}} // namespace Java::Arvel::web

// The one symbol an engine library exports: its backend, or null with *failure set.
#define ARVEL_WEB_ENTRY "arvel_web_backend"
extern "C" {
typedef Java::Arvel::web::Backend* (*ArvelWebEntry)(int version, const char** failure);
}

#endif
