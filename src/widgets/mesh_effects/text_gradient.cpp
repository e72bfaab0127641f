/*
 * Describes and registers the gradient component; the colouring itself is the toolkit's
 * ModifyMesh, which the chain reaches through the RunModifyMesh override in the class.
 */
#include "widgets/mesh_effects/text_gradient.h"

#include "platform/reflect/class.h"

namespace zib {

void TextGradient::Describe(kiln::Class<TextGradient>& type) {
    type.Summary(
        "The toolkit's gradient as a link of its graphic's chain, which it leads: it colours the glyphs before an "
        "outline or a shadow copies them, wherever it stands among the components.");
    DescribeLink(type);
}

KILN_CLASS(TextGradient, kiln::GradientEffect);

}  // namespace zib
