#pragma once

#include <span>
#include <vector>

#include "platform/render/draw_list.h"

namespace kiln {

/// What one camera draws onto the screen, or what the overlay draws.
struct ScreenView {
    const Camera* camera = nullptr;  ///< Null for the overlay.
    Matrix4 viewProjection;
    DrawList list;
    /// In screen pixels, one for each draw, once compared; a draw changes nothing outside its bounds.
    std::vector<Rect> bounds;
};

/// Where the screen's picture may differ from the last one drawn, in whole screen pixels. Each view's draws are
/// compared with the last frame's: a draw that came, went or changed damages its bounds, and a mesh that keeps a damage
/// log says where in it something changed. When the damage covers most of the screen, the screen is damaged whole.
class ScreenDamage {
public:
    /// Compares `views` with the last frame, fills in their bounds, and keeps them for the next comparison.
    void Compare(std::span<ScreenView> views);
    /// Makes the next comparison find all of the screen damaged.
    void Forget();

    bool IsNone() const { return !m_IsWhole && m_Rects.empty(); }
    bool IsWhole() const { return m_IsWhole; }
    /// Apart from one another, unless the screen is damaged whole.
    std::span<const Rect> Rects() const { return m_Rects; }

private:
    /// A draw, or the draws of one mesh with a damage log that follow one another.
    struct Entry {
        uint64_t key;            ///< Equal for the same draw in two frames.
        uint64_t look;           ///< Of a logged mesh's draws: what the log does not cover.
        const Mesh* loggedMesh;  ///< Only compared.
        uint64_t damageCount;
        uint32_t firstDraw;
        uint32_t drawCount;
        uint32_t firstContent;
        uint32_t contentCount;
        Rect bounds;
    };

    /// A material or a texture of a logged mesh's draws, whose content the log does not cover.
    struct Content {
        uint64_t id;
        uint64_t fingerprint;

        auto operator<=>(const Content&) const = default;
    };

    /// What a view drew in one frame.
    struct Frame {
        uint64_t header = 0;
        std::vector<Entry> entries;
        std::vector<Content> contents;
        std::vector<std::pair<uint64_t, uint32_t>> byKey;  ///< Sorted, for finding an entry of the last frame.
    };

    void Collect(ScreenView& view, Frame& frame);
    void CompareFrames(ScreenView& view, const Frame& kept, Frame& next);
    /// False when the log, or the look of the draws around it, does not tell what changed.
    bool AddLogged(const ScreenView& view, const Entry& kept, const Entry& next, const Frame& keptFrame,
                   const Frame& nextFrame);
    /// The ids, in order, of those in both whose content changed.
    static void ChangedContents(std::span<const Content> kept, std::span<const Content> next,
                                std::vector<uint64_t>& changed);
    void Add(const Rect& rect);
    /// Joins rectangles that overlap, and calls the screen whole when too much or too many of them are damaged.
    void Settle();

    std::vector<Frame> m_Kept;
    std::vector<Frame> m_Next;
    std::vector<uint8_t> m_Matched;
    std::vector<uint64_t> m_Changed;
    std::vector<uint64_t> m_Looks;
    std::vector<Rect> m_Rects;
    bool m_IsWhole = true;
    bool m_MustBeWhole = true;
};

}  // namespace kiln
