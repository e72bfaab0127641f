/*
 * Registers the settings types of recycling views with the reflection system. The stored fields
 * are listed in the header, where a derived kind first calls `DescribeFields` and then adds its
 * own.
 */
#include "platform/recycling/params.h"

#include "platform/recycling/snapper.h"

namespace kiln {

KILN_CLASS(RecyclingParams);
KILN_SUMMARY(RecyclingParams,
             "The settings of a recycling view, on its template. A kind of view that needs more derives from them and "
             "lists its own after `DescribeFields`.");
// The inherited settings come in through `DescribeFields`, not through a base named here.
KILN_CLASS(ItemTemplateParams);
KILN_SUMMARY(ItemTemplateParams, "The settings of a view whose items all come from one template.");
KILN_CLASS(GridParams);
KILN_SUMMARY(GridParams, "The settings of a grid: rows of cells that scroll down, or columns that scroll sideways.");
KILN_ENUM(RecyclingOrientation, Vertical, Horizontal);
KILN_ENUM_SUMMARY(RecyclingOrientation, "Which way a recycling view scrolls.",
                  "Vertical: The items follow one another downwards, and the view scrolls up and down.",
                  "Horizontal: The items follow one another to the right, and the view scrolls sideways.");

}  // namespace kiln
