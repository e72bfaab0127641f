#pragma once

#include <string>
#include <vector>

#include "platform/timeline/playable_director.h"

namespace zib {

class PlayableDirectorListener;

/// A timeline, with the scene objects that it acts on named by their paths below a listener's bind root. The path "-"
/// binds nothing, and the empty path is the root itself.
class TimelineScriptObject final : public kiln::Asset {
public:
    struct Refs {
        static void Describe(kiln::Class<Refs>& type);

        std::string Key;  ///< The name of a track.
        std::string NodePath;
    };

    struct ExposedRef {
        static void Describe(kiln::Class<ExposedRef>& type);

        std::string Name;
        std::string NodePath;
    };

    static void Describe(kiln::Class<TimelineScriptObject>& type);

    /// From the top of the scene when `root` is not above `node`.
    static std::string GetNodePath(const kiln::Transform* root, const kiln::Transform* node);

    const kiln::Ref<kiln::TimelineAsset>& playableAsset() const { return m_Playable; }

    /// Sets up the director on `obj`, if there is one. Where a path finds nothing, the earlier binding stays. Throws
    /// when there is a path to look up and the listener has no bind root.
    void Restore(kiln::GameObject* obj, const PlayableDirectorListener& listener) const;
    /// For a preview: adds a director when there is none, unbinds what is not found, and plays.
    void RestoreForEditor(kiln::GameObject* obj, const PlayableDirectorListener& listener) const;

private:
    enum class WhenMissing { Keep, Unbind };

    void SetUp(kiln::PlayableDirector& director, const PlayableDirectorListener& listener, WhenMissing rule) const;
    void Validate() const;

    std::vector<Refs> m_ObjLst;
    std::vector<ExposedRef> m_ExpLst;
    kiln::Ref<kiln::TimelineAsset> m_Playable;
    kiln::DirectorWrapMode m_WrapMode = kiln::DirectorWrapMode::Hold;
};

}  // namespace zib
