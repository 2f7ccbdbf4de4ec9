/*
 * These tests redirect Qt's message handler into a list and compare what the scope logger and the
 * data logger write. A Capture object clears the list and installs the handler, so it must exist
 * before the logging under test runs. The type table needs no capture, because it asks NuvLogType
 * directly for its two names.
 */
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QStringList>

#include "runtime/nuvlog.h"

using namespace Java::Arvel;

namespace {
QStringList records;
void capture(QtMsgType, const QMessageLogContext&, const QString& message) { records << message; }

struct Capture {
    // The handler replaced by the constructor is kept here so that the destructor can put it back,
    // even when an ASSERT leaves the test early.
    QtMessageHandler previous;
    Capture() { records.clear(); previous = qInstallMessageHandler(capture); }
    ~Capture() { qInstallMessageHandler(previous); }
};
}

TEST(Log, ScopeWritesEnteredThenExitingRecords)
{
    Capture c;
    { NuvScopeLog scope("QWidget_setVisible", NuvLogType(1), NuvLogType(2)); EXPECT_EQ(1, records.size()); }
    ASSERT_EQ(2, records.size());
    // The anchors make this a check of the entire record, from a millisecond time such as
    // 09:05:07.042 to the name.
    const QRegularExpression format(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d\\.\\d{3} Java NUV (Entered|Exiting): QWidget_setVisible$"));
    EXPECT_TRUE(format.match(records[0]).hasMatch()) << records[0].toStdString();
    EXPECT_TRUE(records[0].endsWith(QStringLiteral("Entered: QWidget_setVisible")));
    EXPECT_TRUE(records[1].endsWith(QStringLiteral("Exiting: QWidget_setVisible")));
}

TEST(Log, TypesSelectCategoryAndKind)
{
    struct Row { int type; const char* category; const char* kind; } rows[] = {
        {0, "Java N/A", "Unknown"}, {1, "Java NUV", "Entered"}, {3, "Java NUV", "Entered"},
        {5, "Java NUV", "Entered"}, {2, "Java NUV", "Exiting"}, {6, "Java NUV", "Exiting"},
        {7, "Java NUV", "Event"}, {8, "Java NUV", "Fatal"}, {9, "Java NUV", "Data"},
        {10, "Java gfx", "Entered"}, {14, "Java gfx", "Entered"}, {11, "Java gfx", "Exiting"},
        {15, "Java gfx", "Exiting"}, {16, "Java N/A", "Unknown"}, {20, "Java N/A", "Unknown"},
        {-1, "Java N/A", "Unknown"}};
    for (const Row& r : rows) {
        EXPECT_STREQ(r.category, NuvLogType(r.type).category()) << r.type;
        EXPECT_STREQ(r.kind, NuvLogType(r.type).kind()) << r.type;
    }
    Capture c;
    const char* value = "x=5";
    NuvDataLog::LogData("value %s", value, NuvLogType(9));
    ASSERT_EQ(1, records.size());
    EXPECT_TRUE(records[0].endsWith(QStringLiteral(" Java NUV Data: value x=5")));
}

TEST(Log, ScopeWithoutNameWritesNothing)
{
    // A default-constructed scope must stay silent at both ends, so the count is taken after its
    // destructor has run.
    Capture c;
    { NuvScopeLog scope; }
    EXPECT_TRUE(records.isEmpty());
}
