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
            .Doc("Which way the view scrolls, a `RecyclingOrientation`.")
            .StoredField("contentPadding", &RecyclingParams::contentPadding)
            .Doc("The space around the items, a `RectOffset`; the items stretch across the view within it.")
            .StoredField("contentSpacing", &RecyclingParams::contentSpacing)
            .Doc("The space between two items along the scroll axis.")
            .StoredField("defaultItemSize", &RecyclingParams::defaultItemSize)
            .Doc("The size of an item that nobody has sized; 0 takes the item template's.")
            .StoredField("loopItems", &RecyclingParams::loopItems)
            .Doc("Whether the first item follows the last one, without end.")
            .StoredField("elasticMovement", &RecyclingParams::elasticMovement)
            .Doc("Whether the content gives past its ends and springs back; otherwise it stops there.")
            .StoredField("dragEnabled", &RecyclingParams::dragEnabled)
            .Doc("Whether a drag scrolls the view.")
            .StoredField("snapper", &RecyclingParams::snapper)
            .Doc("The `Snapper` that settles the view on an item after a fling; nil for none.");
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
        DescribeFields(type)
            .StoredField("itemPrefab", &ItemTemplateParams::itemPrefab)
            .Doc("The template that every item view is copied from.");
    }

    Handle<RectTransform> itemPrefab;
};

/// The settings of a grid: rows of cells that scroll down, or columns that scroll sideways.
struct GridParams : RecyclingParams {
    static void Describe(Class<GridParams>& type) {
        DescribeFields(type)
            .StoredField("cellPrefab", &GridParams::cellPrefab)
            .Doc("The template that every cell is copied from, at its own size.")
            .StoredField("numCellsPerGroup", &GridParams::numCellsPerGroup)
            .Doc("The cells in a row (or a column); 0 fits as many as the view's width (or height) holds.")
            .StoredField("cellSpacing", &GridParams::cellSpacing)
            .Doc("The space between two cells of a row.");
    }

    Handle<RectTransform> cellPrefab;
    /// Cells in a row (or a column); 0 fits as many as the view's width (or height) holds.
    int32_t numCellsPerGroup = 0;
    /// Between two cells of a row.
    float cellSpacing = 0;
};

}  // namespace kiln
