/*
 * These tests check the library's own widgets against plain Qt behaviour: size hints, the names in
 * their meta objects, the tab widget's page area and the captioned frame's focus drawing. Where Qt
 * has the answer, it serves as the reference, as with its internal page stack or a plain progress
 * bar. The drawing test compares grabbed images, so it needs neither a visible window nor real
 * keyboard focus.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QMetaMethod>
#include <QPixmap>
#include <QStackedWidget>

#include "widgets/qcaptionedwidget.h"
#include "widgets/qnuvtabwidget.h"
#include "widgets/qtasktipbar.h"

using namespace Java::Arvel;

TEST(TaskTipBar, SizeHintIsEmptyWhateverItsRangeAndValue)
{
    QTaskTipBar bar(nullptr);
    const int ranges[][3] = {{0, 100, 0}, {0, 100, 100}, {0, 0, 0}, {-50, 50, 7}, {0, 1 << 30, 1 << 29}};
    for (const auto& r : ranges) {
        bar.setRange(r[0], r[1]);
        bar.setValue(r[2]);
        // Text is shown for even values and hidden for odd ones such as 7, so both settings are
        // covered.
        bar.setTextVisible(r[2] % 2 == 0);
        EXPECT_EQ(QSize(0, 0), bar.sizeHint()) << r[0] << ".." << r[1] << " at " << r[2];
    }
    QProgressBar plain;
    EXPECT_NE(QSize(0, 0), plain.sizeHint()) << "a plain bar asks for room";
}

TEST(LibraryWidgets, MetaObjectsCarryTheLibrarysNames)
{
    QCaptionedWidget captioned;
    EXPECT_STREQ("Java::Arvel::QCaptionedWidget", captioned.metaObject()->className());
    // The lookup needs the normalized signature, without spaces or parameter names. The names are
    // compared separately, so renaming a parameter in the header fails the test.
    const int slot = captioned.metaObject()->indexOfSlot("focusChanged(QWidget*,QWidget*)");
    ASSERT_GE(slot, 0);
    const QMetaMethod method = captioned.metaObject()->method(slot);
    EXPECT_EQ((QList<QByteArray>{"aOldWidget", "aNewWidget"}), method.parameterNames());
    EXPECT_EQ(nullptr, captioned.parentWidget());
    QNuvTabWidget tabs(nullptr);
    EXPECT_STREQ("Java::Arvel::QNuvTabWidget", tabs.metaObject()->className());
    QTaskTipBar bar(nullptr);
    EXPECT_STREQ("Java::Arvel::QTaskTipBar", bar.metaObject()->className());
}

TEST(LibraryWidgets, TabWidgetPageAreaIsWhereQtPutsItsStack)
{
    QNuvTabWidget tabs(nullptr);
    tabs.addTab(new QWidget, QStringLiteral("one"));
    tabs.resize(300, 200);
    tabs.show();
    QStackedWidget* stack = tabs.findChild<QStackedWidget*>();
    ASSERT_NE(nullptr, stack);
    EXPECT_EQ(stack->size(), tabs.stackedWidgetSize());
    tabs.setTabPosition(QTabWidget::West);
    tabs.resize(250, 330);
    // Layout changes may be queued, so they are delivered before the sizes are compared. With the
    // tabs at the side, the bar takes from the width instead of the height.
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(stack->size(), tabs.stackedWidgetSize());
}

TEST(LibraryWidgets, CaptionedFrameDrawsAFocusRectangleOnlyWithTheFocusInside)
{
    QCaptionedWidget frame;
    frame.resize(120, 50);
    QWidget* child = new QWidget(&frame);
    child->setGeometry(20, 15, 40, 20);
    frame.setAttribute(Qt::WA_KeyboardFocusChange);   // the style shows focus after keyboard moves
    const QImage fresh = frame.grab().toImage();
    frame.focusChanged(nullptr, child);
    const QImage inside = frame.grab().toImage();
    EXPECT_NE(fresh, inside);
    frame.focusChanged(child, nullptr);
    // Equality with the first grab shows that losing the focus removes the rectangle completely.
    EXPECT_EQ(fresh, frame.grab().toImage());
}
