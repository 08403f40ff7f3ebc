// Damage numbers, speech balloons, the quest marker, the ammunition cells, the chat log's
// lines and the chat input.
#include <string>
#include <vector>

#include "PlayTestSupport.hpp"
#include "RoomTestSupport.hpp"
#include "engine/localization/Localization.hpp"
#include "engine/text/EucKr.hpp"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.hpp"
#include "network/NetTestSupport.hpp"
#include "play/member/ObjectController.hpp"
#include "play/member/UserController.hpp"
#include "play/ui/ChatBalloon.hpp"
#include "play/ui/ChatInputView.hpp"
#include "play/ui/ChatView.hpp"
#include "play/ui/CharacterHud.hpp"
#include "play/ui/HpAnimatedText.hpp"
#include "play/ui/PlateTemplates.hpp"
#include "play/ui/QuestHud.hpp"
#include "play/ui/UserStateHud.hpp"

namespace {

using namespace playtest;
using namespace Zelk::Scene::Play::UI;
using Quorlo::Network::Data::ChatData;
using Quorlo::Network::Data::ChatType;

// Steps the engine in 10 ms ticks, so that tweens and timers pass through their intermediate
// states as they would in play. The 1e-9 slack absorbs the rounding that builds up in t:
// Advance(0.2) makes 20 ticks, even if the sum of twenty 0.01 steps lands just under 0.2.
void Advance(double seconds) {
    for (double t = 0; t < seconds - 1e-9; t += 0.01) engine::Engine::Tick(0.01);
}

class PlatesTest : public EngineFixture {
protected:
    void SetUp() override {
        // The base set-up resets the engine, so the templates are registered after it and not
        // before.
        EngineFixture::SetUp();
        RegisterPlateTemplates();
    }
    // Builds an object from a registered template and hands back its component of type T. The
    // engine owns the object, so the reference is good only while the object lives; a test that
    // waits for the object's end must hold an engine::Handle instead.
    template <class T>
    T& Make(const char* path) {
        engine::GameObject* object = engine::Resources::Instantiate(path);
        EXPECT_NE(object, nullptr);
        return *object->GetComponent<T>();
    }
};

TEST_F(PlatesTest, DamageNumbersByKind) {
    struct Case {
        int damage;
        bool critical;
        std::string text;
        int fontSize;
    };
    // The template's font size is 40.
    for (const Case& c : {Case{0, false, "MISS", 20}, Case{0, true, "MISS", 50}, Case{17, false, "17", 40},
                          Case{17, true, "17", 50}, Case{-15, false, "-15", 40}}) {
        auto& number = Make<HpAnimatedText>(HpAnimatedText::kPrefabPath);
        number.Init(c.damage, 2, 3, c.critical);
        EXPECT_EQ(number.text->text(), c.text);
        EXPECT_EQ(number.text->fontSize, c.fontSize) << c.damage << " " << c.critical;
        // The text starts transparent because no tick has run since Init; the fade in belongs to
        // the sequence.
        EXPECT_FLOAT_EQ(number.text->color.a, 0);
        // The sign is looked at before the critical flag. A critical miss, {0, true}, therefore
        // keeps dodgeColor while its size goes up to 50, and a negative damage counts as healing.
        const engine::Color expected = c.damage < 0 ? number.healColor
                                       : c.damage == 0 ? number.dodgeColor
                                       : c.critical    ? number.criticalColor
                                                       : number.normalColor;
        EXPECT_EQ(number.text->color, expected.WithAlpha(0));
    }
}

TEST_F(PlatesTest, ADamageNumberRisesFadesAtItsTimeAndEndsItself) {
    auto& number = Make<HpAnimatedText>(HpAnimatedText::kPrefabPath);
    // The handle turns false once the component is gone, where the plain reference would dangle.
    // That makes it the only way to ask about the number after its own destruction.
    engine::Handle<HpAnimatedText> alive = &number;
    number.Init(25, 1, 2, false);
    Advance(0.2);
    EXPECT_FLOAT_EQ(number.text->color.a, 1);
    Advance(0.9);  // 1.1 s
    EXPECT_FLOAT_EQ(number.text->color.a, 1) << "the fade out starts at 1.135 s";
    auto* rect = number.gameObject().GetComponent<engine::RectTransform>();
    EXPECT_FLOAT_EQ(rect->localScale.x, 1);
    EXPECT_FLOAT_EQ(rect->localScale.z, 1) << "the pop never flattens z";
    // The fade out began at 1.135 s, so at 1.5 s the alpha must be strictly between its ends. The
    // wide band of 0.2 to 0.8 leaves the easing curve free.
    Advance(0.4);  // 1.5 s
    EXPECT_GT(number.text->color.a, 0.2f);
    EXPECT_LT(number.text->color.a, 0.8f);
    // Init was given 2 as its third argument, so a y above 2.2 shows that the number has risen
    // from its start.
    EXPECT_GT(engine::Transform::Of(number.gameObject()).Position().y, 2.2f);
    Advance(0.5);
    EXPECT_FALSE(alive) << "the number destroys itself when its sequence ends";
}

TEST_F(PlatesTest, ANumberDestroyedMidwayStopsItsSequence) {
    auto& number = Make<HpAnimatedText>(HpAnimatedText::kPrefabPath);
    number.Init(5, 0, 0, true);
    // Half a second is well before the fade out at 1.135 s, so the sequence is still running when
    // the object is destroyed.
    Advance(0.5);
    engine::Destroy(number.gameObject());
    // These ticks would run a tween still bound to the destroyed text, so they exercise the
    // clean-up as well as the count that follows.
    Advance(2.0);
    EXPECT_EQ(engine::RunningTweenCount(), 0);
}

TEST_F(PlatesTest, ASecondLineRestartsTheBalloon) {
    auto& balloon = Make<ChatBalloon>(ChatBalloon::kPrefabPath);
    balloon.Initialize("hello");
    EXPECT_EQ(balloon.chatText->text(), "hello");
    Advance(2.0);
    EXPECT_FLOAT_EQ(balloon.canvasGroup->alpha, 1);
    balloon.Initialize("again");
    EXPECT_FLOAT_EQ(balloon.canvasGroup->alpha, 0) << "the fade in starts anew";
    // The first line is 5 s old by now, and a balloon's life is over within 3.7 s. Still being
    // active proves that the second Initialize replaced the old timer and did not merely change
    // the text.
    Advance(3.0);
    EXPECT_TRUE(balloon.gameObject().ActiveSelf()) << "a new three-second life";
    EXPECT_FLOAT_EQ(balloon.canvasGroup->alpha, 1);
    Advance(0.7);
    // The balloon is deactivated, not destroyed, which is why the reference can still be read here
    // and the same balloon can take another line.
    EXPECT_FALSE(balloon.gameObject().ActiveSelf());
}

TEST_F(PlatesTest, BalloonTextIsCutThenEscaped) {
    std::string hangul24;
    for (int i = 0; i < 24; ++i) hangul24 += "\xEA\xB0\x80";
    // The cut falls on a character boundary. The 24 characters take three bytes each, 72 in all;
    // the first 23 are kept, 69 bytes, and the dots follow. A cut inside a character would leave
    // broken UTF-8.
    EXPECT_EQ(ChatBalloon::Shown(hangul24), hangul24.substr(0, 23 * 3) + "...");
    EXPECT_EQ(ChatBalloon::Shown("<b>hi</b>"), engine::Text::Escape("<b>hi</b>"));
    // Without this check the line above would also pass if Escape returned its input unchanged.
    EXPECT_NE(ChatBalloon::Shown("<b>hi</b>"), "<b>hi</b>");
}

TEST_F(PlatesTest, QuestMarkerShowsTheStatusOrNothing) {
    auto& quest = Make<QuestHud>(QuestHud::kPrefabPath);
    // Reads the active flags in marker order. Status n lights the marker at index n - 1, so status
    // 3 gives {false, false, true}, and the values 0 and 4 light none.
    auto shown = [&] {
        std::vector<bool> s;
        for (auto& m : quest.questMarkerObjects) s.push_back(m->ActiveSelf());
        return s;
    };
    quest.SetQuestMarker(1);
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, false}));
    quest.SetQuestMarker(3);
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, true}));
    quest.SetQuestMarker(4);
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, false}));
    // Status 2 is set first so that status 0 has a lit marker to clear; otherwise a call that did
    // nothing would pass.
    quest.SetQuestMarker(2);
    quest.SetQuestMarker(0);
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, false}));
}

TEST_F(PlatesTest, HpFillIsClampedAndAZeroMaximumIsFull) {
    EXPECT_FLOAT_EQ(CharacterHud::Fill(50, 100), 0.5f);
    EXPECT_FLOAT_EQ(CharacterHud::Fill(150, 100), 1);
    EXPECT_FLOAT_EQ(CharacterHud::Fill(-5, 100), 0);
    // A maximum of zero gives a full bar and so never reaches the division.
    EXPECT_FLOAT_EQ(CharacterHud::Fill(5, 0), 1);
    // The fill is measured from the lower bound, not from zero: (150 - 100) / (200 - 100) = 0.5.
    // Values outside the two bounds are clamped to 0 or 1.
    EXPECT_FLOAT_EQ(ChatView::ExpFill(150, 100, 200), 0.5f);
    EXPECT_FLOAT_EQ(ChatView::ExpFill(250, 100, 200), 1);
    EXPECT_FLOAT_EQ(ChatView::ExpFill(50, 100, 200), 0);
    // Equal bounds leave nothing to divide by. The bar is then full, even though 50 lies below the
    // bound of 100.
    EXPECT_FLOAT_EQ(ChatView::ExpFill(50, 100, 100), 1);
}

// Builds by hand the smallest panel UserStateHud needs: a fixed width, a content rect with insets
// and a layout group with spacing. The expected cell widths follow from these three numbers, so
// changing one of them changes the sums in the test.
class AmmoCellsTest : public PlatesTest {
protected:
    void SetUp() override {
        PlatesTest::SetUp();
        auto& object = engine::GameObject::Create("State");
        object.AddComponent<engine::RectTransform>().sizeDelta = {200, 20};
        state = &object.AddComponent<UserStateHud>();
        state->ammoCellPrefab = kAmmoCellPath;
        auto& cells = engine::GameObject::Create("Cells", &object);
        auto& rect = cells.AddComponent<engine::RectTransform>();
        rect.StretchToParent();
        rect.SetOffsetMin({4, 0});
        rect.SetOffsetMax({-4, 0});  // inner = 200 - 4 - 4 = 192
        cells.AddComponent<engine::HorizontalLayoutGroup>().spacing = 2;
        state->cellContentParent = &rect;
    }
    engine::GameObject& Cells() { return state->cellContentParent->gameObject(); }
    float Width(std::size_t k) { return Cells().Child(k)->GetComponent<engine::RectTransform>()->Size().x; }

    UserStateHud* state = nullptr;
};

TEST_F(AmmoCellsTest, CellsFillTheInnerWidthAndShrinkingHidesTheRest) {
    state->SetData(4, 10);
    ASSERT_EQ(Cells().ChildCount(), 10u);
    // Ten cells have nine gaps of 2 between them: (192 - 18) / 10 = 17.4.
    EXPECT_FLOAT_EQ(Width(0), (192 - 2 * 9) / 10.0f);
    for (std::size_t k = 0; k < 10; ++k) {
        // Each cell holds both looks and shows one of them: child 1 for a loaded round, child 0
        // for a spent one. With 4 of 10, cells 0 to 3 show child 1.
        EXPECT_EQ(Cells().Child(k)->Child(1)->ActiveSelf(), k < 4) << k;
        EXPECT_EQ(Cells().Child(k)->Child(0)->ActiveSelf(), k >= 4) << k;
    }
    // The four surplus cells are only switched off, and they must not count in the width: (192 -
    // 10) / 6 is about 30.33. Child counts therefore say how many cells were ever made, not how
    // many are in use.
    state->SetData(6, 6);
    ASSERT_EQ(Cells().ChildCount(), 10u) << "cells are kept, not remade";
    for (std::size_t k = 0; k < 10; ++k) EXPECT_EQ(Cells().Child(k)->ActiveSelf(), k < 6) << k;
    EXPECT_FLOAT_EQ(Width(0), (192 - 2 * 5) / 6.0f);
    EXPECT_FLOAT_EQ(Width(5), (192 - 2 * 5) / 6.0f);
    // Going past the earlier high mark of ten adds just the two missing cells.
    state->SetData(12, 12);
    EXPECT_EQ(Cells().ChildCount(), 12u);
}

class ChatTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        Push(10001, Room(1, 1));
        // The second player arrives in a record of his own after the room. His name carries
        // markup, so the tests can tell whether it is escaped on its way into a line.
        Push(10006, std::make_shared<ZelkUserRoomMemberData>(User(2, "<b>Bob</b>")));
    }
};

TEST_F(ChatTest, LinesNameTheSpeakerByTheRoomAndEscapeIt) {
    ChatData chat;
    chat.chatType = ChatType::Chat;
    chat.speakerIndex = 2;
    chat.speaker = "ignored";
    chat.context = "<color=red>SYSTEM</color>";
    const std::string all = engine::Localization::GetTranslation("UI/chat_all");
    // Index 2 is in the room, so the room's name wins over the speaker field. Name and text are
    // both escaped, which keeps a player from colouring his line or passing it off as a system
    // notice.
    EXPECT_EQ(*ChatView::LineText(chat),
              "[" + all + "] " + engine::Text::Escape("<b>Bob</b>") + " : " + engine::Text::Escape("<color=red>SYSTEM</color>"));
    // With an index the room does not know, the name sent along with the chat record is the
    // fallback.
    chat.speakerIndex = 9;  // not in the room
    chat.speaker = "Zed";
    chat.context = "hi";
    EXPECT_EQ(*ChatView::LineText(chat), "[" + all + "] Zed : hi");
    // A system line is the text alone, without channel tag or speaker, although speakerIndex and
    // speaker are still set from the case before.
    chat.chatType = ChatType::System;
    chat.context = "Server restarts soon";
    EXPECT_EQ(*ChatView::LineText(chat), "Server restarts soon");
    // A type that is neither Chat nor System yields an empty optional, so callers must test the
    // result before they dereference it.
    chat.chatType = static_cast<ChatType>(1);
    EXPECT_FALSE(ChatView::LineText(chat).has_value());
}

TEST_F(ChatTest, ThePushAddsALineAndSystemLinesAreRedByColour) {
    // SceneFixture registers only the member templates, so the plate templates have to be added
    // before the first chat line arrives.
    RegisterPlateTemplates();
    auto& view = engine::GameObject::Create("Chat");
    view.AddComponent<engine::RectTransform>().sizeDelta = {600, 500};
    auto& scrollObject = engine::GameObject::Create("Scroll", &view);
    scrollObject.AddComponent<engine::RectTransform>().sizeDelta = {600, 150};
    auto& scroll = scrollObject.AddComponent<engine::ScrollRect>();
    auto& content = engine::GameObject::Create("Content", &scrollObject);
    scroll.content = &content.AddComponent<engine::RectTransform>();
    auto& chat = view.AddComponent<ChatView>();
    chat.scrollView = &scroll;
    engine::Engine::Tick(0.016);
    EXPECT_FLOAT_EQ(chat.amountHeight, 300);

    auto line = std::make_shared<ChatData>();
    line->chatType = ChatType::System;
    line->context = "notice";
    Push(6, line);
    ASSERT_EQ(content.ChildCount(), 1u);
    auto* label = content.Child(0)->GetComponent<engine::Text>();
    EXPECT_EQ(label->text(), "notice");
    // The colour sits on the label itself while text() stays the plain "notice", so no colour
    // markup is mixed into the text.
    EXPECT_EQ(label->color, (engine::Color{1, 0, 0, 1}));

    engine::Destroy(view);
    // The tick lets the destruction finish before the same record is pushed again. An observer
    // that was still registered would then be called on a dead view.
    engine::Engine::Tick(0.016);
    Push(6, line);  // no observer left behind
}

TEST_F(ChatTest, BlankInputSendsNothing) {
    // Blank covers multi-byte UTF-8 sequences too, so looking for ASCII spaces byte by byte would
    // not be enough. One visible character anywhere makes the text count as not blank.
    for (const char* blank : {"", " ", "   ", "\t\n", "\xE3\x80\x80", " \xE3\x80\x80 ", "\xC2\xA0"}) {
        EXPECT_TRUE(ChatInputView::IsBlank(blank)) << blank;
    }
    for (const char* text : {"hi", " a ", "\xEA\xB0\x80", "\xE3\x80\x80x"}) EXPECT_FALSE(ChatInputView::IsBlank(text)) << text;

    auto& object = engine::GameObject::Create("Input");
    auto& field = object.AddComponent<::SubmitInputField>();
    auto& input = object.AddComponent<ChatInputView>();
    input.inputField = &field;
    engine::Engine::Tick(0.016);
    // Drops whatever the scene sent during set-up and the first tick, so that the counts below are
    // about chat alone.
    sent.clear();
    field.SetText("   ");
    field.Submit();
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(field.text(), "   ") << "a blank line stays as typed";
    field.SetText("hi");
    field.Submit();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].code, 3);
    EXPECT_EQ(sent[0].text, "hi");
    EXPECT_EQ(field.text(), "");
}

// Uses no fixture, because EngineFixture would catch the request before it reached the socket. The
// test does its own resets and clears the sink, then sends through a real connection to a loopback
// peer.
TEST(ChatFrameTest, AChatRequestCarriesItsUtf8Text) {
    engine::Engine::ResetForTests();
    Zelk::Scene::Play::PlaySend::SetSinkForTests({});
    Zelk::Peer::LoopbackPeer peer{0};
    auto* socket = &engine::GameObject::Create("Socket").AddComponent<SocketManager>();
    // The peer is made with port 0 and the socket is told the number from peer.Port(), so no fixed
    // port has to be free on the machine.
    socket->customPort = peer.Port();
    ASSERT_TRUE(nettest::ConnectAndWait(*socket, 1, "127.0.0.1"));
    ASSERT_TRUE(peer.WaitForConnection());
    Zelk::Scene::Play::PlaySend::Send(QuorloRequestCode::REQUEST_CODE_CHAT, "hi");
    ASSERT_TRUE(peer.WaitForRequests(1));
    // The length comes first, high byte first, and does not count itself: 4 bytes of request code
    // plus 2 bytes of text make 6. The code 3 and the two letters follow, with no terminator.
    EXPECT_EQ(peer.Requests()[0].raw, (std::vector<uint8_t>{0x00, 0x00, 0x00, 0x06, 0x00, 0x00, 0x00, 0x03, 0x68, 0x69}));
    engine::Engine::ResetForTests();
}

}  // namespace

namespace {

class QuestPlateTest : public playtest::SceneFixture {};

TEST_F(QuestPlateTest, TwoStatusesMakeOnePlateAndUpdateIt) {
    // The canvas has to be set before the first SetQuestStatus, because the plate is made under
    // it.
    hud->worldCanvas = &engine::GameObject::Create("World Canvas");
    auto room = playtest::Room(5, 1);
    playtest::D::ObjectRoomMemberData npc;
    npc.gameIndex = 30;
    room->objectList = {npc};
    Push(10001, room);
    auto* object = registry->GetMember<ObjectController>(30);
    ASSERT_NE(object, nullptr);
    object->SetQuestStatus(1);
    object->SetQuestStatus(3);
    auto plates = hud->worldCanvas->GetComponentsInChildren<Zelk::Scene::Play::UI::QuestHud>(true);
    ASSERT_EQ(plates.size(), 1u);
    // Marker 0 belonged to status 1 and marker 2 belongs to status 3, so the second call changed
    // the existing plate.
    EXPECT_FALSE(plates[0]->questMarkerObjects[0]->ActiveSelf());
    EXPECT_TRUE(plates[0]->questMarkerObjects[2]->ActiveSelf());
    engine::Handle<Zelk::Scene::Play::UI::QuestHud> plate = plates[0];
    engine::Destroy(object->gameObject());
    // Destroying the object takes its plate along even though the plate hangs under the canvas and
    // is no child of the object.
    engine::Engine::Tick(0.016);
    EXPECT_FALSE(plate) << "the plate goes with its object";
}

}  // namespace
