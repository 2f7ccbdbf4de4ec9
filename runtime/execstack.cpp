/*
 * Ends a running dialog or menu loop through a guarded pointer, so nothing happens once the object
 * is gone, and pops the stack at scope end.
 */
#include "runtime/execstack.h"

#include <QDialog>
#include <QMenu>

#include "runtime/jniutils.h"

namespace Java { namespace Arvel {

void DialogExecExceptionHandler::doTerminate()
{
    if (QDialog* dialog = qobject_cast<QDialog*>(execObject.data())) dialog->reject();
}

void MenuExecExceptionHandler::doTerminate()
{
    if (QMenu* menu = qobject_cast<QMenu*>(execObject.data())) menu->close();
}

AutoPopExecStack::~AutoPopExecStack()
{
    if (JniUtils* utils = jniUtils()) utils->leaveExec();
}

}} // namespace Java::Arvel
