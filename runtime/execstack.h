#ifndef ARVEL_EXECSTACK_H
#define ARVEL_EXECSTACK_H

#include <QObject>
#include <QPointer>

#include "runtime/handles.h"

namespace Java { namespace Arvel {

// One running nested modal loop: it knows how to end that loop when a Java callback inside
// it throws, so the exception can surface at the dialog's or menu's call site.
class ExecExceptionHandler
{
public:
    explicit ExecExceptionHandler(QObject* execObject) : execObject(execObject) {}
    virtual ~ExecExceptionHandler() = default;
    virtual void doTerminate() = 0;

    QPointer<QObject> execObject;   // Java may delete the dialog or menu while it runs
    bool terminated = false;
};

class DialogExecExceptionHandler : public ExecExceptionHandler
{
public:
    using ExecExceptionHandler::ExecExceptionHandler;
    void doTerminate() override;   // reject(): exec() returns Rejected
};

class MenuExecExceptionHandler : public ExecExceptionHandler
{
public:
    using ExecExceptionHandler::ExecExceptionHandler;
    void doTerminate() override;   // close(): exec() returns no action
};

// Pops the innermost registration when the modal call's scope ends, on every path.
class AutoPopExecStack
{
public:
    AutoPopExecStack() = default;
    virtual ~AutoPopExecStack();
    AutoPopExecStack(const AutoPopExecStack&) = delete;
    AutoPopExecStack& operator=(const AutoPopExecStack&) = delete;
};

}} // namespace Java::Arvel

#endif
