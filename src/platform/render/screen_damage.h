#pragma once

#include <array>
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
    /// The same, of the triangles of a draw of only part of its mesh, found when first asked for in a frame.
    std::vector<Rect> ownBounds;
};

/// Where the screen's picture may differ from the last one drawn, in whole screen pixels. Each view's draws are
/// compared with the last frame's: a draw that came, went or changed damages its bounds, and a mesh that keeps a damage
/// log says where in it something changed. When the damage covers most of the screen, the screen is damaged whole. It
/// also keeps the damage of the last few frames shown, for a window whose buffer still holds an older picture.
class ScreenDamage {
public:
    /// Where pictures differ: rectangles apart from one another, or the whole screen.
    struct Area {
        std::vector<Rect> rects;  ///< Empty when whole.
        bool isWhole = true;

        bool IsNone() const { return !isWhole && rects.empty(); }
    };

    /// As many frames back as `Since` can tell.
    static constexpr int kMostAge = 4;

    /// Compares `views` with the last frame, fills in their bounds, and keeps them for the next comparison. A frame
    /// with any damage counts as shown.
    void Compare(std::span<ScreenView> views);
    /// Makes the next comparison find all of the screen damaged, as when what the window showed was lost.
    void Forget();

    /// Whether the draw at `index` of a compared view reaches into `rect`. A draw of part of a mesh is measured by its
    /// own triangles, which may lie far apart from the rest of the mesh's.
    static bool Reaches(ScreenView& view, size_t index, const Rect& rect);

    /// Of the last comparison.
    const Area& Damaged() const { return m_Shown.front(); }
    /// Where this frame's picture differs from the one shown `age` frames before it, counted in frames shown: the
    /// union of this frame's damage and that of the frames between. Whole for an age of 0, which tells nothing, and for
    /// one beyond those kept.
    const Area& Since(int age);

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
    void Add(const Rect& rect) { Add(m_Shown.front(), rect); }
    /// Joins rectangles that overlap, and one too many of them with all the others.
    static void Add(Area& area, const Rect& rect);
    /// Calls the screen whole when too much of it is damaged.
    static void Settle(Area& area);

    std::vector<Frame> m_Kept;
    std::vector<Frame> m_Next;
    std::vector<uint8_t> m_Matched;
    std::vector<uint64_t> m_Changed;
    std::vector<uint64_t> m_Looks;
    /// This frame's first, then those of the frames shown before it, of which `m_ShownCount` are kept.
    std::array<Area, kMostAge> m_Shown;
    int m_ShownCount = 0;
    Area m_Since;
    bool m_MustBeWhole = true;
};

}  // namespace kiln
