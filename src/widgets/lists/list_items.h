#pragma once

#include <vector>

#include "platform/scene/game_object.h"

namespace zib {

/// The items of a plain list, made from its template and kept in order under it. The two plain lists share these.
using ListItems = std::vector<kiln::Handle<kiln::GameObject>>;

/// Parents the item under `list` at scale 1 and position 0, shows it and appends it. -1 for an object that is null or
/// no UI element.
int32_t AddListItem(ListItems& items, kiln::Transform& list, const kiln::Handle<kiln::GameObject>& item);
/// A copy of the template, added and named for its index (Cell0, Cell1, ...; Cell-1 when it could not be added).
kiln::Handle<kiln::GameObject> AddListItemFromTemplate(ListItems& items, kiln::Transform& list,
                                                       const kiln::Handle<kiln::GameObject>& itemTemplate,
                                                       int32_t& idx);
/// Destroys a UI element, and forgets the item in any case.
void RemoveListItem(ListItems& items, const kiln::Handle<kiln::GameObject>& item);
void ClearListItems(ListItems& items);
/// Null outside the items.
kiln::Handle<kiln::GameObject> ListItemAt(const ListItems& items, int32_t idx);

}  // namespace zib
