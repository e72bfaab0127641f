/*
 * Builds tweens for the look of graphics. Most hand `Tween::Property` a getter and a setter for
 * one value. Typing has no such value, so it runs on bare progress and builds the visible text
 * anew at each step from characters that were split once.
 */
#include "platform/tween/graphic_tweens.h"

#include <algorithm>
#include <vector>

#include "platform/base/strings.h"
#include "platform/text/markup.h"
#include "platform/toolkit/canvas/canvas_group.h"
#include "platform/toolkit/graphics/image.h"
#include "platform/toolkit/graphics/text.h"

namespace kiln {
namespace {

/// The text up to that many characters outside tags, with the tags closed that are open there.
std::string TypeOut(std::span<const StyledCharacter> characters, int count) {
    std::u32string typed;
    std::vector<std::u32string> openTags;  // Innermost first.
    for (const StyledCharacter& character : characters) {
        // Checked before the character is added, so a closing tag right after the last counted
        // character is left to the loop at the end. Three characters of `ab<b>c</b>` give
        // `ab<b>c`, and then `</b>` is added.
        if (count <= 0) break;
        typed += character.code;
        if (!character.isTag) --count;
        if (!character.isTag || character.code != '>') continue;
        // At the `>` of a tag, the last `<` typed is where it began. The name ends at `=` or `>`,
        // so `<color=red>` is kept as `color`.
        const std::u32string tag = typed.substr(typed.rfind('<') + 1);
        const std::u32string name = tag.substr(0, tag.find_first_of(U"=>"));
        if (!name.starts_with('/')) {
            openTags.insert(openTags.begin(), name);
        } else if (const auto open = std::ranges::find(openTags, name.substr(1)); open != openTags.end()) {
            // Removes the innermost open tag of that name; a closing tag that matches none changes
            // nothing here.
            openTags.erase(open);
        }
    }
    for (const std::u32string& name : openTags) typed += U"</" + name + U">";
    return ToUtf8(typed);
}

}  // namespace

Tween TweenColor(Graphic& graphic, Color end, float duration) {
    return Tween::Property(graphic, &Graphic::GetColor, &Graphic::SetColor, end, duration);
}

Tween TweenAlpha(Graphic& graphic, float end, float duration) {
    const auto get = [](Graphic& self) { return self.GetColor().a; };
    return Tween::Property(graphic, get, &Graphic::SetAlpha, end, duration);
}

Tween TweenAlpha(CanvasGroup& group, float end, float duration) {
    return Tween::Property(group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, end, duration);
}

Tween TweenFillAmount(Image& image, float end, float duration) {
    // Clamped before the tween is built, so an end of 1.5 eases toward 1.
    return Tween::Property(image, &Image::FillAmount, &Image::SetFillAmount, Clamp01(end), duration);
}

Tween TweenMaterialFloat(Material& material, std::string property, float end, float duration) {
    // Looked up once; both functions keep the id and not the name.
    const PropertyId id(property);
    const auto get = [id](Material& self) { return self.GetFloat(id); };
    const auto set = [id](Material& self, float value) { self.SetFloat(id, value); };
    return Tween::Property(material, get, set, end, duration);
}

Tween TweenTyping(Text& text, std::string end, float duration) {
    StyledText characters;
    // Whether tags count as tags is settled here, so changing the text's rich text setting later
    // does not split `end` again.
    ReadMarkup(end, {.styles = text.SupportRichText()}, characters);
    const auto total = static_cast<float>(std::ranges::count(characters, false, &StyledCharacter::isTag));
    // Copies the characters, because the list read above ends with this function while the step
    // lives on.
    const auto step = [end, characters = std::vector(characters.begin(), characters.end()), total](Text& self,
                                                                                                   float progress) {
        // The end shows the string as it was given and not a rebuilt one. Before that, 10
        // characters at a progress of 0.3 show 3.
        self.SetText(progress >= 1 ? end : TypeOut(characters, RoundToInt(total * progress)));
    };
    return Tween::Progress(duration, Bind(&text, step), text);
}

}  // namespace kiln
