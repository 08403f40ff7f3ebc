// A localisation term with named parameters applied to a localised label.

#include <gtest/gtest.h>

#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/localization/LocalizedText.hpp"
#include "foundation/localization/LocalizationExtension.hpp"

using Zelk::Common::Localization::LocalizationData;
using Zelk::Common::Localization::LocalizationExtension;

namespace {

// Labels are created in the process-wide engine, so it is reset on both sides of each test to keep
// objects from leaking into the next.
class SetTerm : public ::testing::Test {
protected:
    void SetUp() override { engine::Engine::ResetForTests(); }
    void TearDown() override { engine::Engine::ResetForTests(); }
    // The engine keeps the object, and the caller gets a reference that must not be used after the
    // reset in TearDown.
    engine::LocalizedText& NewLabel() { return engine::GameObject::Create("Label").AddComponent<engine::LocalizedText>(); }
};

}  // namespace

// Named parameters are kept in a separate component on the label's own game object, which SetTerm
// adds when it is first needed.
TEST_F(SetTerm, ParametersGoToTheHolderInOrder) {
    auto& label = NewLabel();
    LocalizationExtension::SetTerm(label, LocalizationData("Message/shop_purchase_success", {{"p1", "Bone"}, {"p2", "3"}}));
    EXPECT_EQ(label.Term(), "Message/shop_purchase_success");
    const auto* holder = label.gameObject().GetComponent<engine::LocalizationParams>();
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->GetParameterValue("p1"), "Bone");
    EXPECT_EQ(holder->GetParameterValue("p2"), "3");

    // A second call reuses the holder.
    LocalizationExtension::SetTerm(label, LocalizationData("UI/common_confirm", {{"p1", "Stick"}}));
    EXPECT_EQ(label.Term(), "UI/common_confirm");
    // Read through the pointer taken before the second call, so the value shows that the existing
    // holder was updated.
    EXPECT_EQ(holder->GetParameterValue("p1"), "Stick");
}

// An empty parameter list still sets the term but adds no holder component.
TEST_F(SetTerm, NoParametersAddNoHolderAndNoDataChangesNothing) {
    auto& label = NewLabel();
    LocalizationExtension::SetTerm(label, LocalizationData("UI/common_notice", {}));
    EXPECT_EQ(label.Term(), "UI/common_notice");
    EXPECT_EQ(label.gameObject().GetComponent<engine::LocalizationParams>(), nullptr);

    // Null data is a no-op: the term from the call above stays and nothing is cleared.
    LocalizationExtension::SetTerm(label, nullptr);
    EXPECT_EQ(label.Term(), "UI/common_notice");
}
