#include "widgets/mesh_effects/text_gradient.h"

#include "platform/reflect/class.h"

namespace zib {

void TextGradient::Describe(kiln::Class<TextGradient>& type) {
    DescribeLink(type);
}

KILN_CLASS(TextGradient, kiln::GradientEffect);

}  // namespace zib
