/*
 * Checks a text component that turns href tags into clickable, underlined links. Setting a text
 * and updating the canvases yields the link records, with vertex ranges, names, colours and boxes;
 * the underline objects are checked after a further frame. Clicks are aimed at the boxes and end
 * either in openedUrls or in a Lua listener. A run of random and very long texts then checks that
 * the records stay consistent with the generated vertices.
 */
#include "widgets/text/rich_text.h"

#include "platform/base/math/random.h"
#include "platform/render/camera.h"
#include "platform/toolkit/canvas/canvas.h"
#include "support/pixels/pixels.h"
#include "widget_test.h"

namespace zib::test {
namespace {

using namespace kiln::test;
using kiln::Vector2;
using testing::ElementsAre;

class RichTextTest : public WidgetTest {
protected:
    void SetUp() override {
        window = Show(R"({"name": "Rich", "rect": {"sizeDelta": [600, 300]}, "components": [
            {"type": "RichText", "fontSize": 40, "color": "#000000"}]})");
        rich = window->GetComponent<RichText>();
        // Links forces the canvases to update before it returns, so that the records belong to the
        // text just set and the script needs no frame in between.
        Lua(R"(
            rich = window:GetComponent(RichText)
            rich.onClickHref:AddListener(function(name) Note('href', name) end)
            function Links(text)
                rich.text = text
                Canvas.ForceUpdateCanvases()
                return rich.m_HrefInfos
            end
        )");
    }

    /// The middle of a link's box on the screen.
    Vector2 ScreenPointOf(int link, int box = 0) {
        // at() throws on a missing link or box, so a wrong index ends the test there instead of
        // clicking at a meaningless point.
        const kiln::Rect rect = rich->HrefInfos().at(link).boxes.at(box);
        const kiln::Vector3 world = rich->GetTransform().TransformPoint({rect.Center(), 0});
        return kiln::RectTransformUtility::WorldToScreenPoint(nullptr, world);
    }

    /// The underline objects that are switched on.
    int ActiveUnderlines() const {
        return static_cast<int>(std::ranges::count_if(
            rich->Underlines(), [](const auto& under) { return under && under->GetGameObject().ActiveSelf(); }));
    }

    kiln::Handle<RichText> rich;
};

// Each visible character has four vertices, blanks and tags have none. In the first case "ab"
// takes 0 to 7 and "link" 8 to 23. In the third the inner opening tag stays as text: "A<a
// href=q>B" has 11 characters besides its space, so the range ends at 43. A link of one tab is
// empty, which is written as an end one below its start. A lone closing tag also stays in the
// output.
TEST_F(RichTextTest, LinksTakeNoRoomAndKnowTheirVerticesNamesAndContents) {
    Lua(R"(
        for _, case in ipairs {
            {'ab <a href=x>link</a> more', 8, 23, 'x', 'link'},
            {'a <b>bcd</b> <a href=y>z</a>', 16, 19, 'y', 'z'},
            {'<a href=p>A<a href=q>B</a>', 0, 4 * 11 - 1, 'p', 'A<a href=q>B'},
            {'<a href=n>\t</a>', 0, -1, 'n', '\t'},
        } do
            local links = Links(case[1])
            assert(#links == 1, case[1])
            local link = links[1]
            assert(link.startIndex == case[2] and link.endIndex == case[3], case[1] .. ': ' .. link.endIndex)
            assert(link.name == case[4] and link.content == case[5], link.content)
        end
        for _, plain in ipairs {'<a href=x>never closed', '<a href=x y>z</a>', '<a href=>z</a>', 'z</a>', '<A HREF=x>z</a>'} do
            assert(#Links(plain) == 0, plain)
        end
        assert(RichText.GetOutputText('x<a href=n><b>y</b></a>z</a>') == 'x<b>y</b>z</a>')
    )");
}

// FF00FF00 gives 00FF00, green. A colour that cannot be read gives white, and so does the last
// link, where a bold tag stands between the colour and the link.
TEST_F(RichTextTest, ALinkDirectlyInsideAColourTagIsUnderlinedInItsLastSixDigits) {
    Lua(R"(
        local links = Links('<color=#FF0000><a href=r>red</a></color> <color=#FF00FF00><a href=g>green</a></color> ' ..
                            '<color=#nonsense><a href=w>white</a></color> <color=#0000FF><b><a href=b>bold</a></b></color>')
        local colors = {}
        for i, link in ipairs(links) do colors[i] = tostring(link.color) end
        assert(table.concat(colors, ' ') == '(1, 0, 0, 1) (0, 1, 0, 1) (1, 1, 1, 1) (1, 1, 1, 1)', table.concat(colors, ' '))
    )");
    // The records exist after the forced update, but the underlines are counted after a frame.
    Step();
    ASSERT_EQ(ActiveUnderlines(), 4);
    EXPECT_EQ(rich->Underlines()[0]->GetColor(), kiln::Color(1, 0, 0));
    EXPECT_EQ(rich->Underlines()[1]->GetColor(), kiln::Color(0, 1, 0));
    EXPECT_THAT(rich->Underlines()[0]->GetText(), testing::MatchesRegex("_+"));
    // The custom colour wins over the one from the tag once the text has been rebuilt.
    Lua("rich.UseCustomUnderlineColor, rich.CustomunderlineColor = true, Color(0, 0, 1, 1) rich:SetVerticesDirty()");
    Step(2);
    EXPECT_EQ(rich->Underlines()[0]->GetColor(), kiln::Color(0, 0, 1));
}

// At a width of 300 the link wraps onto two lines. Each underline is centred on its box in x and
// lies 2 below the box's middle.
TEST_F(RichTextTest, EachLineOfALinkHasABoxAndAnUnderlineThatIsKeptForReuse) {
    Lua("rich.rectTransform.sizeDelta = Vector2(300, 300)");
    Lua("assert(#Links('<a href=w>wrapping over lines</a>')[1].boxes == 2)");
    Step();
    EXPECT_EQ(ActiveUnderlines(), 2);
    const kiln::Rect first = rich->HrefInfos()[0].boxes[0];
    const kiln::Rect second = rich->HrefInfos()[0].boxes[1];
    EXPECT_GT(first.y, second.y) << "the first line is above";
    const kiln::Vector3 under = rich->Underlines()[1]->GetTransform().LocalPosition();
    EXPECT_NEAR(under.x, second.Center().x, 0.01);
    EXPECT_NEAR(under.y, second.Center().y - 2, 0.01);

    Lua("Links('<a href=w>wrapping over lines</a> <a href=v>v</a>')");
    Step();
    EXPECT_EQ(rich->Underlines().size(), 3u);
    // Held so that the object can be compared after the text has shrunk to one link and grown
    // again: surplus underlines are switched off, not destroyed, and come back in the same place
    // in the list.
    const kiln::Handle<kiln::Text> third = rich->Underlines()[2];
    Lua("Links('<a href=v>v</a>')");
    Step();
    EXPECT_EQ(ActiveUnderlines(), 1);
    Lua("Links('<a href=w>wrapping over lines</a> <a href=v>v</a>')");
    Step();
    EXPECT_EQ(rich->Underlines().size(), 3u);
    EXPECT_EQ(rich->Underlines()[2], third);
    EXPECT_EQ(ActiveUnderlines(), 3);
}

TEST_F(RichTextTest, UnderlinesAreAsWideAsTheirBoxInWholeUnderscores) {
    // Halves round to the even number: 95 / 10 = 9.5 gives 10, but 85 / 10 = 8.5 gives 8. The
    // result is at least 1, which covers both the rounded-down 0.5 and an underscore of width 0.
    for (const auto& [box, underscore, count] : {std::tuple(95.0f, 10.0f, 10), {85, 10, 8}, {5, 10, 1}, {50, 0, 1}}) {
        EXPECT_EQ(RichText::UnderscoreCount(box, underscore), count) << box << " " << underscore;
    }
}

TEST_F(RichTextTest, AClickOpensAWebAddressOrTellsTheScriptsTheName) {
    // The doubled backslash leaves the escape for Lua to read, which puts the shop link on a
    // second line.
    Lua("Links('<a href=https://example.com/page>web</a> <a href=http:/x>word</a>\\n<a href=shop>shop</a>')");
    ASSERT_EQ(rich->HrefInfos().size(), 3u);
    mouse.Click(ScreenPointOf(0));
    EXPECT_THAT(openedUrls, ElementsAre("https://example.com/page"));
    EXPECT_EQ(Heard(), "");
    mouse.Click(ScreenPointOf(1));
    mouse.Click(ScreenPointOf(2));
    // Far to the right of the link, so nothing may be added to the two names heard.
    mouse.Click(ScreenPointOf(2) + Vector2(400, 0));
    EXPECT_EQ(Heard(), "href:http:/x href:shop");
    EXPECT_THAT(openedUrls, testing::SizeIs(1));

    // After the scheme at least three characters are needed: "abc" and "a.b" pass, "ab" fails. A
    // line break at the end is tolerated.
    for (const auto& [name, isWeb] : {std::pair("http://abc", true),
                                      {"https://a.b", true},
                                      {"http://ab", false},
                                      {"ftp://abc", false},
                                      {"https://", false},
                                      {"http://abc\n", true}}) {
        EXPECT_EQ(RichText::IsWebAddress(name), isWeb) << name;
    }
}

TEST_F(RichTextTest, BadMarkupShowsAsTextAndNeverBreaksTheLinks) {
    // Whole tags, halves of tags and incomplete UTF-8 sequences, so that joining them at random
    // gives unbalanced nesting and broken characters.
    constexpr std::string_view kPieces[] = {
        "<a href=", "x",    ">",    "</a>", "<color=#FF0000>",       "</color>",  "<b>", "</b>",         " ",
        "\n",       "\xFF", "\xC3", "中",   "<a href=http://e.com>", "<size=60>", "<",   "</a></color>", "<color=#",
        "\xE4\xB8", "\t"};
    // The fixed seed makes the same texts on every run, so a failure can be repeated.
    kiln::Random random(19);
    std::string text;
    // A failed ASSERT leaves this lambda only; the loops that call it carry on.
    const auto check = [&] {
        rich->SetText(text);
        kiln::Canvas::ForceUpdateCanvases();
        const int vertices = static_cast<int>(rich->CachedTextGenerator().Vertices().size());
        for (const HrefInfo& link : rich->HrefInfos()) {
            // The one extra allows the empty link, whose end is one below its start.
            ASSERT_LE(link.startIndex, link.endIndex + 1);
            ASSERT_LT(link.endIndex, vertices);
            for (const kiln::Rect& box : link.boxes) ASSERT_TRUE(box.width >= 0 && box.height >= 0);
        }
    };
    for (int round = 0; round < 300; ++round) {
        text.clear();
        // The upper bound has to be exclusive, as the same call picks an index into kPieces below.
        for (int piece = random.NextInt(0, 60); piece > 0; --piece)
            text += kPieces[random.NextInt(0, std::size(kPieces))];
        check();
        // Every thirtieth text also goes through two real frames, beyond the forced canvas update.
        if (round % 30 == 0) Step(2);
    }

    // One long text, of which the rectangle shows only the start.
    text.clear();
    // The links and their fillers come to 94,285 characters, so the resize only appends and cuts
    // no link off.
    for (int link = 0; link < 5000; ++link) text += "<a href=n>ab</a>" + std::string(link % 7 == 0 ? 2 : 3, 'c');
    text.resize(100'000, 'd');
    check();
    // Links beyond the visible part keep their records but may have no boxes; the underlines
    // switched on must match the boxes that do exist.
    EXPECT_EQ(rich->HrefInfos().size(), 5000u);
    Step(2);
    size_t boxes = 0;
    for (const HrefInfo& link : rich->HrefInfos()) boxes += link.boxes.size();
    EXPECT_GT(boxes, 0u);
    EXPECT_EQ(ActiveUnderlines(), static_cast<int>(boxes));
}

}  // namespace
}  // namespace zib::test
