#include "graphics/targetobserver.h"

#include "graphics/graphicscontext.h"

namespace Java { namespace GFX {

TargetObserver::TargetObserver() : QObject(nullptr), gc(nullptr), target(nullptr), observing(false) {}

TargetObserver::~TargetObserver()
{
    if (observing) disconnectTarget();
    gc = nullptr;
}

void TargetObserver::connectTarget(GraphicsContext* context, QObject* watched)
{
    gc = context;
    QObject::connect(watched, SIGNAL(destroyed(QObject*)), this, SLOT(widgetDestroyed()),
                     Qt::DirectConnection);
    observing = true;
    target = watched;
}

void TargetObserver::disconnectTarget()
{
    gc = nullptr;
    // Only our own connection: other receivers of the target's signal stay connected
    if (target) QObject::disconnect(target, SIGNAL(destroyed(QObject*)), this, SLOT(widgetDestroyed()));
    target = nullptr;
    observing = false;
}

void TargetObserver::widgetDestroyed()
{
    if (!observing) return;
    if (gc) gc->releaseTarget();   // the context's release disconnects its observer
    // The target is being destroyed whatever the release did: never touch it again
    gc = nullptr;
    target = nullptr;
    observing = false;
}

}} // namespace Java::GFX
