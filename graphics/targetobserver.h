#ifndef GFX_TARGETOBSERVER_H
#define GFX_TARGETOBSERVER_H

#include <QObject>

#include "graphics/gfxtypes.h"

namespace Java { namespace GFX {

class GraphicsContext;

// Watches the widget a context is bound to and releases the context when Qt destroys the
// widget, so that no painter is left on a dead device.
class TargetObserver : public QObject
{
    Q_OBJECT
public:
    TargetObserver();
    ~TargetObserver() override;

    void connectTarget(GraphicsContext* gc, QObject* target);
    void disconnectTarget();
    bool isObserving() const { return observing; }

public Q_SLOTS:
    void widgetDestroyed();

private:
    GraphicsContext* gc;
    QObject* target;
    bool observing;
};

}} // namespace Java::GFX

#endif
