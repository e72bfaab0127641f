/*
 * Finds which parts of the screen would look different from pictures already shown. Each view's
 * draws are condensed into a `Frame` of entries, which is matched by key with the frame kept from
 * the last comparison; what has no match, or matched but changed, adds its pixel bounds to the
 * current area. That area is the front of `m_Shown`, with those of earlier shown frames behind it,
 * and `Since` joins them for a buffer holding an older picture. `Compare` must run before
 * `Damaged`, `Since` or `Reaches` are asked about a frame, since it also fills the bounds in the
 * views.
 */
#include "platform/render/screen_damage.h"

#include <algorithm>

#include "platform/base/bytes/fingerprint.h"
#include "platform/base/clock.h"
#include "platform/base/math/extent.h"
#include "platform/device/screen.h"
#include "platform/render/camera.h"
#include "platform/render/gl/gl_program.h"

namespace kiln {
namespace {

/// Around a draw's bounds, for the pixels that filtering and rounding may touch beyond its vertices.
constexpr float kMarginPixels = 1;
/// Damage beyond this share of the screen is drawn whole, which costs little more.
constexpr float kMostDamagedShare = 0.5f;
/// Beyond this many rectangles, they are joined into one.
constexpr size_t kMostRects = 8;
/// A corner this close to the eye, or behind it, has no place on the screen: the bounds are the whole view.
constexpr float kNearestW = 1e-6f;
/// Of own bounds not yet found.
constexpr Rect kUnmeasured{0, 0, -1, -1};

// One pass that reads the time is enough. The material and its shader must exist; both callers
// test that first.
bool ChangesWithTime(const Draw& draw) {
    for (size_t pass = 0; pass < draw.material->GetShader()->Passes().size(); ++pass) {
        if (GlProgram::Of(draw, pass).ReadsTime()) return true;
    }
    return false;
}

/// Everything that the pixels of a draw depend on.
uint64_t FingerprintOf(const Draw& draw) {
    Fingerprint fingerprint;
    // Draws lacking a mesh, a material or a shader all get the fingerprint of nothing, so any of
    // them can match any other.
    if (!draw.mesh || !draw.material || !draw.material->GetShader()) return fingerprint.Value();
    fingerprint.Add(draw.mesh.InstanceId()).Add(draw.mesh->VertexVersion()).Add(draw.mesh->IndexVersion());
    fingerprint.Add(draw.firstIndex).Add(draw.indexCount).Add(draw.model).Add(draw.stencil);
    // Whether there is a clip goes in before its value, so a draw without one differs from a draw
    // that has one.
    fingerprint.Add(draw.writesColor).Add(draw.discardsTransparent).Add(draw.clip.has_value());
    if (draw.clip) fingerprint.Add(*draw.clip);
    fingerprint.Add(draw.material.InstanceId());
    draw.material->AddTo(fingerprint);
    fingerprint.Add(draw.texture.InstanceId());
    if (draw.texture) fingerprint.Add(draw.texture->Version());
    if (draw.properties) draw.properties->AddTo(fingerprint);
    // While the time moves on, such a draw gets a new fingerprint in each frame and never finds
    // its match, so its bounds are damaged each time.
    if (ChangesWithTime(draw)) fingerprint.Add(Time::Now());
    return fingerprint.Value();
}

/// What a logged mesh's damage does not cover: where the mesh is, and what its draws read besides their materials
/// and textures.
uint64_t LookOf(const Draw& draw) {
    Fingerprint look;
    look.Add(draw.model).Add(draw.clip.has_value());
    if (draw.clip) look.Add(*draw.clip);
    if (draw.properties) draw.properties->AddTo(look);
    // A new time makes the look differ, so `AddLogged` declines and the entry's whole bounds are
    // damaged, whatever the log lists.
    if (draw.material && draw.material->GetShader() && ChangesWithTime(draw)) look.Add(Time::Now());
    return look.Value();
}

// The view without a camera is the overlay, which spans the whole screen.
Rect ViewportOf(const ScreenView& view) {
    if (view.camera) return view.camera->PixelRect();
    return {0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
}

/// On whole pixels, widened by the margin.
Rect Snapped(const Rect& rect) {
    // An edge from 10.2 to 20.5 becomes 9 to 22: the margin gives 9.2 and 21.5, which are then
    // rounded outwards.
    return Rect::FromCorners(glm::floor(rect.Min() - kMarginPixels), glm::ceil(rect.Max() + kMarginPixels));
}

/// In screen pixels, within the view.
Rect PixelBounds(const Mesh::Box& box, const Matrix4& toClip, const Rect& viewport) {
    Extent extent;
    // The bits of `corner` choose between the minimum and maximum of x, y and z. All eight are
    // needed, since under rotation or perspective any of them can end up outermost.
    for (int corner = 0; corner < 8; ++corner) {
        const Vector3 point(corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                            corner & 4 ? box.max.z : box.min.z);
        const Vector4 clip = toClip * Vector4(point, 1);
        if (clip.w < kNearestW) return Snapped(viewport);
        const Vector2 fromCentre = Vector2(clip) / clip.w;
        // From -1..1 to the viewport's pixels: in a viewport 800 wide that starts at 0, -0.5
        // becomes 0.25 and then pixel 200.
        extent.Add(Vector3(viewport.Min() + (fromCentre * 0.5f + 0.5f) * viewport.Size(), 0));
    }
    return Intersection(Snapped(extent.ToRect()), Snapped(viewport));
}

// Takes the box of the whole mesh, not of the draw's own index range, so draws that share a mesh
// and a matrix get the same bounds. `Reaches` narrows them when it matters.
Rect BoundsOf(const ScreenView& view, const Draw& draw) {
    if (!draw.mesh || draw.mesh->Vertices().empty()) return {};
    return PixelBounds(draw.mesh->Bounds(), view.viewProjection * draw.model, ViewportOf(view));
}

float AreaOf(const Rect& rect) {
    return rect.width * rect.height;
}

}  // namespace

// Holds until the next `Compare`, which takes the flag back as it makes its area whole.
void ScreenDamage::Forget() {
    m_MustBeWhole = true;
}

void ScreenDamage::Compare(std::span<ScreenView> views) {
    // The last frame's damage moves one place back if it was shown; a frame without damage is not.
    if (!m_Shown.front().IsNone()) {
        // The oldest area comes to the front, where it is emptied and filled again for this frame.
        std::ranges::rotate(m_Shown, m_Shown.end() - 1);
        m_ShownCount = std::min(m_ShownCount + 1, kMostAge - 1);
    }
    Area& area = m_Shown.front();
    area.rects.clear();
    area.isWhole = std::exchange(m_MustBeWhole, false) || m_Kept.size() != views.size();
    m_Next.resize(views.size());
    static const Frame kNothing;
    for (size_t i = 0; i < views.size(); ++i) {
        Collect(views[i], m_Next[i]);
        // The header covers the camera, its matrix and how it clears, so a camera that moves makes
        // the whole screen damaged.
        const bool isSameView = i < m_Kept.size() && m_Kept[i].header == m_Next[i].header;
        area.isWhole |= !isSameView;
        // Runs even when the area is already whole and ignores further rectangles: the bounds it
        // measures are what the next frame is compared with.
        CompareFrames(views[i], isSameView ? m_Kept[i] : kNothing, m_Next[i]);
    }
    std::swap(m_Kept, m_Next);
    Settle(area);
}

// An age of 1 means the buffer holds the picture before this one, so the front area alone is
// enough; an age of 3 joins the first three. Below 1, or older than the areas remembered, the
// answer is whole. The result is overwritten by the next call.
const ScreenDamage::Area& ScreenDamage::Since(int age) {
    m_Since.rects.clear();
    m_Since.isWhole = age < 1 || age > m_ShownCount + 1;
    for (int back = 0; back < age && !m_Since.isWhole; ++back) {
        m_Since.isWhole = m_Shown[back].isWhole;
        for (const Rect& rect : m_Shown[back].rects) Add(m_Since, rect);
    }
    // Several small areas can together pass the share that none of them passed alone.
    Settle(m_Since);
    return m_Since;
}

void ScreenDamage::Collect(ScreenView& view, Frame& frame) {
    frame.entries.clear();
    frame.contents.clear();
    frame.byKey.clear();
    Fingerprint header;
    header.Add(Screen::Size()).Add(reinterpret_cast<uintptr_t>(view.camera)).Add(view.viewProjection);
    if (view.camera) {
        header.Add(view.camera->PixelRect()).Add(view.camera->clearFlags).Add(view.camera->backgroundColor);
    }
    frame.header = header.Value();

    const std::span<const Draw> draws = view.list.Draws();
    // Finishes the last entry once its draws are all in. It must run before the next entry is
    // pushed, because it takes everything from `firstContent` to the end of `contents` as its own,
    // and `m_Looks` serves one entry at a time.
    const auto close = [&] {
        Entry& last = frame.entries.back();
        if (!last.loggedMesh) return;
        // As a set: however the owner splits its draws, the same looks make the same fingerprint.
        std::ranges::sort(m_Looks);
        const auto unique = std::ranges::unique(m_Looks);
        last.look = Fingerprint().AddAll(std::span<const uint64_t>(m_Looks.begin(), unique.begin())).Value();
        m_Looks.clear();
        const auto contents = std::span(frame.contents).subspan(last.firstContent);
        std::ranges::sort(contents);
        last.contentCount =
            static_cast<uint32_t>(std::ranges::unique(contents, {}, &Content::id).begin() - contents.begin());
        frame.contents.resize(last.firstContent + last.contentCount);
    };
    for (size_t i = 0; i < draws.size(); ++i) {
        const Draw& draw = draws[i];
        const Mesh* const logged = draw.mesh && draw.mesh->Damage() ? draw.mesh.Get() : nullptr;
        // Consecutive draws of one logged mesh share an entry; any other draw gets its own.
        if (!logged || frame.entries.empty() || frame.entries.back().loggedMesh != logged) {
            if (!frame.entries.empty()) close();
            // A logged mesh is keyed by identity alone, so it still finds its match after its
            // vertices change, and the log then tells what changed. For any other draw the key
            // covers its content, so a match means the same pixels.
            const uint64_t key = logged ? Fingerprint().Add(draw.mesh.InstanceId()).Value() : FingerprintOf(draw);
            frame.entries.push_back({.key = key,
                                     .look = 0,
                                     .loggedMesh = logged,
                                     .damageCount = logged ? logged->Damage()->Count() : 0,
                                     .firstDraw = static_cast<uint32_t>(i),
                                     .drawCount = 0,
                                     .firstContent = static_cast<uint32_t>(frame.contents.size()),
                                     .contentCount = 0,
                                     .bounds = {}});
        }
        ++frame.entries.back().drawCount;
        if (!logged) continue;
        m_Looks.push_back(LookOf(draw));
        if (draw.material) {
            Fingerprint material;
            draw.material->AddTo(material);
            frame.contents.push_back({static_cast<uint64_t>(draw.material.InstanceId()), material.Value()});
        }
        if (draw.texture)
            frame.contents.push_back({static_cast<uint64_t>(draw.texture.InstanceId()), draw.texture->Version()});
    }
    if (!frame.entries.empty()) close();
    for (uint32_t i = 0; i < frame.entries.size(); ++i) frame.byKey.emplace_back(frame.entries[i].key, i);
    // Sorted by key and then by index, so entries with equal keys are matched in drawing order.
    std::ranges::sort(frame.byKey);
}

void ScreenDamage::CompareFrames(ScreenView& view, const Frame& kept, Frame& next) {
    m_Matched.assign(kept.entries.size(), 0);
    const std::span<const Draw> draws = view.list.Draws();
    view.bounds.resize(draws.size());
    view.ownBounds.assign(draws.size(), kUnmeasured);
    std::optional<uint32_t> lastMatched;
    for (Entry& entry : next.entries) {
        // The first of the last frame's with the same key that is not yet taken.
        std::optional<uint32_t> match;
        for (auto at = std::ranges::lower_bound(kept.byKey, std::pair(entry.key, uint32_t{0}));
             at != kept.byKey.end() && at->first == entry.key; ++at) {
            // Equal draws may occur several times; each kept entry answers for only one of them.
            if (m_Matched[at->second]) continue;
            m_Matched[at->second] = 1;
            match = at->second;
            break;
        }
        // Draws that keep their pixels but not their order would cover one another differently.
        if (match && lastMatched && *match < *lastMatched) m_Shown.front().isWhole = true;
        // If the last frame drew A, B and this one draws B, A, then B matches index 1 and A index
        // 0, which goes backwards.
        if (match) lastMatched = match;

        const std::span<Rect> bounds = std::span(view.bounds).subspan(entry.firstDraw, entry.drawCount);
        if (match && !entry.loggedMesh) {
            // Such an entry has exactly one draw. Key and header are equal, so neither the mesh
            // nor the matrices changed and the old bounds still hold.
            entry.bounds = bounds.front() = kept.entries[*match].bounds;
            continue;
        }
        entry.bounds = {};
        for (uint32_t i = 0; i < entry.drawCount; ++i) {
            bounds[i] = BoundsOf(view, draws[entry.firstDraw + i]);
            entry.bounds = entry.bounds.width > 0 ? Union(entry.bounds, bounds[i]) : bounds[i];
        }
        if (match && AddLogged(view, kept.entries[*match], entry, kept, next)) continue;
        // The old place must be redrawn as well as the new one, or the earlier picture would
        // remain where the draw no longer reaches.
        if (match) Add(kept.entries[*match].bounds);
        Add(entry.bounds);
    }
    for (size_t i = 0; i < kept.entries.size(); ++i) {
        // What is gone uncovers whatever lay behind it.
        if (!m_Matched[i]) Add(kept.entries[i].bounds);
    }
}

bool ScreenDamage::AddLogged(const ScreenView& view, const Entry& kept, const Entry& next, const Frame& keptFrame,
                             const Frame& nextFrame) {
    const Mesh::DamageLog& log = *next.loggedMesh->Damage();
    // On false the caller damages the whole old and new bounds: the log cannot explain a changed
    // look, nor changes it no longer lists.
    if (kept.look != next.look || !log.ListsAllAfter(kept.damageCount)) return false;
    const std::span<const Draw> draws = view.list.Draws().subspan(next.firstDraw, next.drawCount);
    const Mesh::Box& box = draws.front().mesh->Bounds();
    const Matrix4 toClip = view.viewProjection * draws.front().model;
    for (const auto& [rect, count] : log.After(kept.damageCount)) {
        // The log gives only x and y, so the box takes the mesh's full depth to contain the change
        // at any z.
        const Mesh::Box damaged{Vector3(rect.Min(), box.min.z), Vector3(rect.Max(), box.max.z)};
        Add(PixelBounds(damaged, toClip, ViewportOf(view)));
    }
    // A picture or a material that changed in place changes only the draws that use it, where they draw now: where they
    // drew before, the log tells if it is elsewhere.
    m_Changed.clear();
    ChangedContents(std::span(keptFrame.contents).subspan(kept.firstContent, kept.contentCount),
                    std::span(nextFrame.contents).subspan(next.firstContent, next.contentCount), m_Changed);
    const auto isChanged = [&](uint64_t id) { return std::ranges::binary_search(m_Changed, id); };
    for (const Draw& draw : draws) {
        if (isChanged(draw.material.InstanceId()) || (draw.texture && isChanged(draw.texture.InstanceId())))
            Add(PixelBounds(draw.mesh->BoundsOf(draw.firstIndex, draw.indexCount), toClip, ViewportOf(view)));
    }
    return true;
}

// Tells whether a draw can touch the rectangle, first by the mesh's bounds, then by those of its
// own indices. The latter are measured at most once a frame, on first need, and kept for the other
// rectangles. A draw of the whole index list skips that step, as it would gain nothing.
bool ScreenDamage::Reaches(ScreenView& view, size_t index, const Rect& rect) {
    if (!view.bounds[index].Overlaps(rect)) return false;
    const Draw& draw = view.list.Draws()[index];
    if (!draw.mesh || (draw.firstIndex == 0 && draw.indexCount >= draw.mesh->Indices().size())) return true;
    Rect& own = view.ownBounds[index];
    if (own.width < 0) {
        const Mesh::Box box = draw.mesh->BoundsOf(draw.firstIndex, draw.indexCount);
        own = PixelBounds(box, view.viewProjection * draw.model, ViewportOf(view));
    }
    return own.Overlaps(rect);
}

void ScreenDamage::ChangedContents(std::span<const Content> kept, std::span<const Content> next,
                                   std::vector<uint64_t>& changed) {
    // Both are sorted. One that came or went is the owner's to note; only one that changed in place is not.
    auto a = kept.begin();
    auto b = next.begin();
    // Walks both lists in step. With ids 3 and 5 kept and 3 and 7 next, only 3 is compared; 5 and
    // 7 are passed over. Ids are appended in ascending order, which the binary search in
    // `AddLogged` relies on.
    while (a != kept.end() && b != next.end()) {
        if (a->id < b->id) {
            ++a;
        } else if (b->id < a->id) {
            ++b;
        } else {
            if (a->fingerprint != b->fingerprint) changed.push_back(a->id);
            ++a;
            ++b;
        }
    }
}

void ScreenDamage::Add(Area& area, const Rect& rect) {
    if (area.isWhole || AreaOf(rect) <= 0) return;
    std::vector<Rect>& rects = area.rects;
    Rect joined = rect;
    // Each rectangle is drawn once, so those that overlap become one.
    for (size_t i = 0; i < rects.size();) {
        if (!rects[i].Overlaps(joined)) {
            ++i;
            continue;
        }
        joined = Union(joined, rects[i]);
        rects.erase(rects.begin() + static_cast<ptrdiff_t>(i));
        // The grown rectangle may now overlap one already passed. Given x 0–10, y 0–10 and x 5–30,
        // y 12–20, adding x 20–30, y 0–15 misses the first, joins the second, and only then
        // overlaps the first.
        i = 0;
    }
    rects.push_back(joined);
    if (rects.size() <= kMostRects) return;
    Rect all = rects.front();
    for (const Rect& each : rects) all = Union(all, each);
    rects.assign(1, all);
}

void ScreenDamage::Settle(Area& area) {
    if (area.isWhole) return area.rects.clear();
    float damaged = 0;
    for (const Rect& rect : area.rects) damaged += AreaOf(rect);
    // The rectangles do not overlap, so no pixel counts twice. On a screen of 1000 by 800, one of
    // 500 by 800 is exactly half and stays partial; one of 501 by 800 makes the area whole.
    if (damaged <= kMostDamagedShare * AreaOf(Rect{0, 0, Screen::Size().x, Screen::Size().y})) return;
    area.isWhole = true;
    area.rects.clear();
}

}  // namespace kiln
