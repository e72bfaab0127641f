#pragma once

#include "support/pointer/pointer.h"
#include "support/ui/ui.h"

namespace zib::test {

/// A card table of four seats on the UI root, with its content: card faces in plain colours, backs, highlight
/// materials, buff and flag effects, and the face configuration. The effects below "Assets/Res/Fx/Card/Late/" stay
/// under way for a few frames, where the rest comes inside the request. Scripts find:
///
///     table                the `CardTableMgr`
///     hands[s], views[s]   the `PlayerTable` and `PlayerView` of seat s, registered
///     Card(type, uid, seat, buffs)   a new `CardInfo`
///     answers              a table from query names to answers (a value, or a function of the query's arguments);
///                          the registered gateway notes every query as "name:arguments" and answers from it
///     Asked()              the queries noted since the last call, joined by blanks
///
/// The seats' fans open upwards at the bottom (seat 1), left, top and right of a screen of 1080 by 1920.
class Table : public Ui {
public:
    /// The content, for a package of one's own.
    static ContentFiles Files();

    /// Boots the content and lays the table out, once.
    void OpenTable();
    /// Deals cards of these types to a seat, with uids from `firstUid` on, and lays the hand out at once.
    void Deal(int seat, const std::vector<int>& types, int firstUid);

    kiln::Handle<kiln::GameObject> tableObject;
    kiln::test::Pointer finger{*this, 0};
};

using TableTest = kiln::test::Fixture<Table>;

}  // namespace zib::test
