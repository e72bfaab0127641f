#pragma once

#include "platform/render/camera.h"
#include "support/pointer/pointer.h"
#include "support/ui/ui.h"

namespace zib::test {

/// A Storm board on a canvas in a camera's world, with its content: card faces in plain colours, the tap sounds, the
/// combo's materials and fonts, the top card's glow and timelines that tell the scripts they played. Scripts find:
///
///     storm            the `StormCardMgr`
///     stormAnswers     a table from query names to answers (a value, or a function of the query's arguments); the
///                      registered gateway notes every query as "name:arguments" and answers from it
///     StormAsked()     those queries since the last call, joined by blanks
///     Played()         the timelines that played since the last call ("Start", "Win", "Lose", "PropEnd", "Discard")
///     Course(rows, captions, speed)   answers "TrySpawnCard" from a list of rows of five types (0 a gap), row r on
///                      line r and stage (captions seen so far), with a stage line before each row that has a caption
///     CanCover         the rule that "CheckCanCover" answers with by default: a wild, or the same colour or face
///
/// The board's canvas is 1080 by 1920; its trigger lines lie across it, from the bottom: show at −700, guide at
/// −560, the warning zone from 300 to 520, and lose at 600. Cards spawn below the screen.
class Storm : public Ui {
public:
    static constexpr float kShowLine = -700;
    static constexpr float kLoseLine = 600;

    static ContentFiles Files();

    /// Boots the content, with any files of the test's own, and opens the board, once.
    void OpenStorm(const ContentFiles& extra = {});
    /// Sets a game up as the start timeline would: the course, the top card, and play.
    void StartGame(int topCard, int guaranteeType = 0, int lineNum = 10, int stageNum = 3);
    /// Taps the card of that uid through the pointer.
    void Tap(int cardUid);
    kiln::Vector2 ScreenPointOf(const kiln::Transform& transform) const;
    /// As the scripts' `StormAsked` and `Played`.
    std::string StormAsked() { return Lua("return StormAsked()").ToString(); }
    std::string Played() { return Lua("return Played()").ToString(); }

    kiln::Handle<kiln::GameObject> board;
    kiln::Handle<kiln::Camera> camera;
    kiln::test::Pointer finger{*this, 0};
};

using StormTest = kiln::test::Fixture<Storm>;

}  // namespace zib::test
