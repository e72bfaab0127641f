#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/text/text_generator.h"

namespace kiln {
class RectTransform;
class Text;
class Transform;
}  // namespace kiln

namespace zib {

/// What the scripts' tools use to check translated texts: whether a text fits its box and breaks its lines only where
/// it may. The messages are meant for the people who translate.
class TextUtil {
public:
    static void Describe(kiln::Class<TextUtil>& type);

    /// The same for texts that differ only in ASCII case.
    static int32_t GetHasCode(std::string_view str);
    /// "Root/Panel/Button".
    static std::string GetNodePath(const kiln::Transform* node);
    static bool HasChinese(std::string_view str);
    /// Hiragana, katakana or their phonetic extensions.
    static bool HasJapan(std::string_view str);

    /// The settings with which the text lays itself out in the rectangle.
    static kiln::TextGenerationSettings GetTextGenerator(const kiln::RectTransform& rectCom, const kiln::Text& txtCom,
                                                         float scaleFactor);
    /// Whether `value`, laid out with those settings, fits the rectangle. An axis that a content size fitter sizes
    /// always fits; with "EN" the width counts a fifth more.
    static bool TextIsLegal(std::string_view langKey, const kiln::RectTransform& rectCom, const kiln::Text& txtCom,
                            kiln::TextGenerator& txGenerator, std::string_view value,
                            const kiln::TextGenerationSettings& txSetting, std::string& errStr);
    /// Whether every line of `trimValue` begins after a line feed, a space or the end of a tag, or, for a single
    /// line, whether it is no wider than the rectangle. Chinese and Japanese texts are not checked.
    static bool TextIsNewLineError(std::string_view langKey, const kiln::RectTransform& rectCom,
                                   kiln::TextGenerator& txGenerator, std::string_view trimValue,
                                   const kiln::TextGenerationSettings& txSetting, bool isCheckWidth,
                                   std::string& errStr);
    /// Of the highest canvas on the node or above it, leaving out the root; 1 when there is none.
    static float GetScaleFactorRunning(const kiln::Transform* tr);

    /// Whether a text without a language key has its lines checked.
    static inline bool m_OpenCheckText = false;
};

}  // namespace zib
