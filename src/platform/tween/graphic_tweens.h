#pragma once

#include <string>

#include "platform/tween/tween.h"

// Each of these has its first argument as its subject and target.

namespace kiln {

class CanvasGroup;
class Graphic;
class Image;
class Material;
class Text;

Tween TweenColor(Graphic& graphic, Color end, float duration);
/// Leaves the other channels to whoever writes them meanwhile.
Tween TweenAlpha(Graphic& graphic, float end, float duration);
Tween TweenAlpha(CanvasGroup& group, float end, float duration);
Tween TweenFillAmount(Image& image, float end, float duration);
Tween TweenMaterialFloat(Material& material, std::string property, float end, float duration);
/// Types `end` from nothing, a character at a time. Tags take no time, and those still open are closed.
Tween TweenTyping(Text& text, std::string end, float duration);

}  // namespace kiln
