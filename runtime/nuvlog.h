#ifndef ARVEL_NUVLOG_H
#define ARVEL_NUVLOG_H

#include <QString>

#include "runtime/handles.h"

namespace Java { namespace Arvel {

// A log type decides the category and kind words of a record.
class NuvLogType
{
public:
    NuvLogType(int type = 0) : type(type) {}
    int value() const { return type; }
    const char* category() const;
    const char* kind() const;
private:
    int type;
};

class NuvDataLog
{
public:
    // One record "time category kind: message" through qDebug, or qFatal for type 8.
    template<class T> static void LogData(const char* format, const T& value, const NuvLogType& type);
private:
    static void write(const QString& message, const NuvLogType& type);
};

template<class T>
void NuvDataLog::LogData(const char* format, const T& value, const NuvLogType& type)
{
    write(QString::asprintf(format, value), type);
}

// Writes an "entered" record now and an "exiting" record when the scope ends.
class NuvScopeLog
{
public:
    NuvScopeLog() = default;
    NuvScopeLog(const char* name, const NuvLogType& entryType, const NuvLogType& exitType);
    virtual ~NuvScopeLog();
    NuvScopeLog(const NuvScopeLog&) = delete;
    NuvScopeLog& operator=(const NuvScopeLog&) = delete;
private:
    QString* name = nullptr;
    NuvLogType exitType;
};

}} // namespace Java::Arvel

#endif
