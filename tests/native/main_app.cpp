// Tests that need Qt's fonts and widgets share one QApplication.
#include <gtest/gtest.h>
#include <QApplication>

namespace {
class QtEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        static int argc = 1;
        static char name[] = "arvel-native-tests";
        static char* argv[] = {name, nullptr};
        app = new QApplication(argc, argv);
    }
    void TearDown() override { delete app; }
    QApplication* app = nullptr;
};
const auto* env = ::testing::AddGlobalTestEnvironment(new QtEnvironment);
}
