// The play HUD's chat as the window shows it: the log collapsed to its fixed height, stretched
// and collapsed again by its button, the last pushed line in view, and a line typed into the
// input sent as a chat request.
#include <memory>
#include <string>

#include "PlayTestSupport.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "network/records/common/ChatData.hpp"
#include "play/ui/ChatHud.hpp"
#include "play/ui/ChatInputView.hpp"
#include "play/ui/ChatView.hpp"
#include "ui/widgets/TextInputs.hpp"

namespace {

using namespace playtest;
using namespace Zelk::Scene::Play::UI;
using Quorlo::Network::Data::ChatData;
using Quorlo::Network::Data::ChatType;

class ChatHudTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto& canvas = engine::GameObject::Create("Canvas");
        canvas.AddComponent<engine::Canvas>().referenceResolution = {1920, 1080};
        canvas.AddComponent<engine::RectTransform>().sizeDelta = {1920, 1080};
        auto& hud = engine::GameObject::Create("HUD", &canvas);
        hud.AddComponent<engine::RectTransform>().StretchToParent();
        view = BuildChatHud(hud);
        ASSERT_NE(view, nullptr);
        // One frame passes before a test reads a size, so the window is measured after an update
        // and not straight after its construction.
        engine::Engine::Tick(0.016);
    }

    // Publishes a system line under code 6 through the notification manager, so the view gets it
    // by subscription and not by a direct call.
    static void Line(const std::string& text) {
        auto line = std::make_shared<ChatData>();
        line->chatType = ChatType::System;
        line->context = text;
        Quorlo::Common::DataNotificationManager<ChatData>::GetInstance()->Notify(6, line);
    }
    float LogHeight() const { return view->gameObject().GetComponent<engine::RectTransform>()->rect().height; }

    ChatView* view = nullptr;
};

TEST_F(ChatHudTest, TheLogStartsCollapsedAndItsButtonStretchesItAndBack) {
    // The expected heights come from the view's own fields, so the test still holds when those
    // sizes are retuned.
    EXPECT_FLOAT_EQ(LogHeight(), view->fixedHeight);
    ASSERT_TRUE(view->stretchChatBtn);
    view->stretchChatBtn->onClick.Invoke();
    EXPECT_FLOAT_EQ(LogHeight(), view->fixedHeight + view->amountHeight);
    // The object in expBarObj gives way while the log is stretched and returns when it collapses,
    // within the same click and without a tick.
    EXPECT_FALSE(view->expBarObj->ActiveSelf());
    view->stretchChatBtn->onClick.Invoke();
    EXPECT_FLOAT_EQ(LogHeight(), view->fixedHeight);
    EXPECT_TRUE(view->expBarObj->ActiveSelf());
}

TEST_F(ChatHudTest, TheLastOfManyLinesIsInView) {
    for (int i = 0; i < 30; ++i) Line("line " + std::to_string(i));
    // All lines are pushed before this single tick; growth and scroll position are judged only
    // after it.
    engine::Engine::Tick(0.016);
    auto* content = view->scrollView->content.Get();
    // One child per line, in order of arrival, is what makes Child(29) the last line and Child(0)
    // the first.
    ASSERT_EQ(content->gameObject().ChildCount(), 30u);
    const auto viewport = view->scrollView->gameObject().GetComponent<engine::RectTransform>()->WorldRectangle();
    const auto last = content->gameObject().Child(29)->GetComponent<engine::RectTransform>()->WorldRectangle();
    const auto first = content->gameObject().Child(0)->GetComponent<engine::RectTransform>()->WorldRectangle();
    EXPECT_GT(content->rect().height, 30 * 30.0f) << "the content grows with its lines";
    // The last line's box lies inside the view; the first has scrolled out of it.
    EXPECT_GE(last.y + 0.5f, viewport.y);
    // The half unit of slack absorbs rounding in the layout.
    EXPECT_LE(last.y + last.h, viewport.y + viewport.h + 0.5f);
    // Leaving by either edge counts, so the check does not depend on which way y grows.
    EXPECT_TRUE(first.y + first.h <= viewport.y + 0.5f || first.y >= viewport.y + viewport.h - 0.5f);
}

TEST_F(ChatHudTest, ASubmittedLineIsSentAndTheFieldCleared) {
    // The input is not below the log itself, so the search starts from the log's parent.
    auto* input = view->gameObject().Parent()->GetComponentInChildren<ChatInputView>();
    ASSERT_NE(input, nullptr);
    auto* field = input->inputField.Get();
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->gameObject().Name(), "inputField");
    field->SetText("hello");
    field->Submit();
    // The text has to be taken before the field is cleared: the request still holds hello while
    // the field ends up empty.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].code, 3);
    EXPECT_EQ(sent[0].text, "hello");
    EXPECT_EQ(field->text(), "");
}

}  // namespace
