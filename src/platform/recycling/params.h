#pragma once

#include <vector>

#include "platform/reflect/class.h"
#include "platform/toolkit/layout/layout_group.h"

namespace kiln {

class Snapper;

enum class RecyclingOrientation { Vertical, Horizontal };

/// The settings of a recycling view, on its template. A kind of view that needs more derives from them and lists its
/// own after `DescribeFields`.
struct RecyclingParams {
    static void Describe(Class<RecyclingParams>& type) { DescribeFields(type); }

    template <class T>
    static Class<T>& DescribeFields(Class<T>& type) {
        return type.StoredField("orientation", &RecyclingParams::orientation)
            .StoredField("contentPadding", &RecyclingParams::contentPadding)
            .StoredField("contentSpacing", &RecyclingParams::contentSpacing)
            .StoredField("defaultItemSize", &RecyclingParams::defaultItemSize)
            .StoredField("loopItems", &RecyclingParams::loopItems)
            .StoredField("elasticMovement", &RecyclingParams::elasticMovement)
            .StoredField("dragEnabled", &RecyclingParams::dragEnabled)
            .StoredField("snapper", &RecyclingParams::snapper);
    }

    RecyclingOrientation orientation = RecyclingOrientation::Vertical;
    /// Around the items; the items stretch across the view within it.
    RectOffset contentPadding;
    /// Between two items along the scroll axis.
    float contentSpacing = 0;
    /// Of an item whose size nobody has given. 0 takes the item template's.
    float defaultItemSize = 0;
    /// The first item follows the last one, without end.
    bool loopItems = false;
    /// Past its ends the content gives and springs back; otherwise it stops there.
    bool elasticMovement = true;
    bool dragEnabled = true;
    Handle<Snapper> snapper;
};

/// The settings of a view whose items all come from one template.
struct ItemTemplateParams : RecyclingParams {
    static void Describe(Class<ItemTemplateParams>& type) {
        DescribeFields(type).StoredField("itemPrefab", &ItemTemplateParams::itemPrefab);
    }

    Handle<RectTransform> itemPrefab;
};

/// The settings of a grid: rows of cells that scroll down, or columns that scroll sideways.
struct GridParams : RecyclingParams {
    static void Describe(Class<GridParams>& type) {
        DescribeFields(type)
            .StoredField("cellPrefab", &GridParams::cellPrefab)
            .StoredField("numCellsPerGroup", &GridParams::numCellsPerGroup)
            .StoredField("cellSpacing", &GridParams::cellSpacing);
    }

    Handle<RectTransform> cellPrefab;
    /// Cells in a row (or a column); 0 fits as many as the view's width (or height) holds.
    int32_t numCellsPerGroup = 0;
    /// Between two cells of a row.
    float cellSpacing = 0;
};

}  // namespace kiln
