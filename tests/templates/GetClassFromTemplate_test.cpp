#include "templates/GetClassFromTemplate.h"

#include "support/MarovinTest.h"

namespace marovin {
namespace {

using TemplateFactory = test::MarovinTest;

constexpr const char* kNoClass = "GetClassFromTemplate:  No class exists for this template";

TEST_F(TemplateFactory, IdsThatNoClassServesGiveNoObjectAndTheMessage) {
    for (int id : {999, 1008, 1099, 1702, 1707, 1899, 2009, 2512, 17201, 17203, 0, -1}) {
        SCOPED_TRACE(id);
        dialogs.Clear();
        EXPECT_EQ(GetClassFromTemplate(static_cast<std::int16_t>(id)), nullptr);
        ASSERT_EQ(dialogs.Shown().size(), 1u);
        EXPECT_EQ(dialogs.Shown()[0], (Message{kNoClass, "Marovin", MsgButtons::Ok, MsgIcon::None}));
    }
}

} // namespace
} // namespace marovin
