// The widget tests run with the program's own style, as the window program does.
#include <gtest/gtest.h>

#include <QApplication>

#include "app/ProgramStyle.h"

namespace zef::test {
namespace {

class ProgramStyleEnvironment : public testing::Environment {
public:
    void SetUp() override { ApplyProgramStyle(*qApp); }
};

const testing::Environment* const kProgramStyle = testing::AddGlobalTestEnvironment(new ProgramStyleEnvironment);

}  // namespace
}  // namespace zef::test
