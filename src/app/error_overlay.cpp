/*
 * Puts the latest script error on screen in a panel that is built from a template on first need
 * and kept across scenes. Closing hides the panel without destroying it, and that hidden state
 * tells the next error to start a new count.
 */
#include "app/error_overlay.h"

#include "platform/base/builtin.h"
#include "platform/reflect/json.h"
#include "platform/scene/template.h"
#include "platform/scene/world.h"
#include "platform/toolkit/controls/button.h"
#include "platform/toolkit/graphics/text.h"

namespace zib {
namespace {

using namespace kiln;

constexpr std::string_view kFile = "error_overlay.json";
constexpr std::string_view kStackMark = "stack traceback:";

/// The message, and from a script's call stack the innermost line of a script.
std::string Shortened(const std::string& message) {
    const auto lines = Split(message, "\n");
    // The mark has to fill a whole line; without one the message is shown in full.
    const auto stack = std::ranges::find(lines, kStackMark);
    if (stack == lines.end()) return message;
    std::string shown = Join(std::vector<std::string>(lines.begin(), stack), "\n");
    // Skips the mark itself and the frames of C functions, which name no script line.
    const auto inScript =
        std::find_if(stack + 1, lines.end(), [](std::string_view line) { return !Contains(line, "[C]"); });
    if (inScript != lines.end()) shown += Format("\nin {0}", Trim(*inScript));
    return shown;
}

}  // namespace

void ErrorOverlay::Show(const std::vector<std::string>& messages) {
    if (messages.empty()) return;
    if (!m_Root) {
        const Ref<GameObject> original = ReadTemplate(ParseJson(BuiltinFile::Find(kFile).value()), kFile);
        m_Root = Instantiate(*original);
        m_Root->SetName(original->Name());
        World::KeepAcrossScenes(*m_Root);
        m_Root->FindChild("Panel/Close")->GetComponent<Button>()->onClick.AddListener([root = m_Root] {
            if (root) root->SetActive(false);
        });
    }
    // Hidden means dismissed, so counting starts afresh: two errors and then three more read as 5,
    // but with a dismissal in between as 3.
    if (!m_Root->ActiveSelf()) m_Shown = 0;
    m_Shown += static_cast<int64_t>(messages.size());
    const std::string count = m_Shown > 1 ? Format("{0} script errors; the latest:\n", m_Shown) : "Script error:\n";
    m_Root->FindChild("Panel/Text")->GetComponent<Text>()->SetText(count + Shortened(messages.back()));
    m_Root->SetActive(true);
}

}  // namespace zib
