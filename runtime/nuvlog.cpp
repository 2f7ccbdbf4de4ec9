/*
 * Turns a numeric log type into a category and a kind, and writes them with the time and text
 * through Qt's message functions. A scope log writes one record when built and its counterpart
 * when destroyed.
 */
#include "runtime/nuvlog.h"

#include <QTime>
#include <QtGlobal>

namespace Java { namespace Arvel {

const char* NuvLogType::category() const
{
    if (type >= 1 && type <= 9) return "Java NUV";
    if (type >= 10 && type <= 15) return "Java gfx";
    return "Java N/A";
}

const char* NuvLogType::kind() const
{
    // Odd numbers mean entry up to 5, but even ones do from 10: 5 and 10 both give "Entered", 6
    // and 11 "Exiting".
    switch (type) {
    case 1: case 3: case 5: case 10: case 12: case 14: return "Entered";
    case 2: case 4: case 6: case 11: case 13: case 15: return "Exiting";
    case 7: return "Event";
    case 8: return "Fatal";
    case 9: return "Data";
    default: return "Unknown";
    }
}

void NuvDataLog::write(const QString& message, const NuvLogType& type)
{
    const QByteArray text = message.toLatin1();
    const QByteArray time = QTime::currentTime().toString(QStringLiteral("HH:mm:ss.zzz")).toLatin1();
    // Type 8 ends the process, because qFatal does not return.
    if (type.value() == 8)
        qFatal("%s %s %s: %s", time.constData(), type.category(), type.kind(), text.constData());
    else
        qDebug("%s %s %s: %s", time.constData(), type.category(), type.kind(), text.constData());
}

NuvScopeLog::NuvScopeLog(const char* name, const NuvLogType& entryType, const NuvLogType& exitType)
    : name(new QString(QString::fromLatin1(name))), exitType(exitType)
{
    NuvDataLog::LogData("%s", name, entryType);
}

NuvScopeLog::~NuvScopeLog()
{
    // A default-constructed scope has no name and logs nothing.
    if (!name) return;
    const QByteArray text = name->toLatin1();
    NuvDataLog::LogData("%s", text.constData(), exitType);
    delete name;
}

template void NuvDataLog::LogData<const char*>(const char*, const char* const&, const NuvLogType&);
template void NuvDataLog::LogData<char*>(const char*, char* const&, const NuvLogType&);

}} // namespace Java::Arvel
