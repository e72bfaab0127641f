/*
 * Erases discs from an alpha mask and counts the cleared texels. `OnWake` makes the mask and a
 * material for it, and `Init` fills the mask and resets the counters. Pointer events go through
 * `EraseAtScreen`, which turns a screen point into a texel, calls `EraseDisc` and lets
 * `RefreshPercent` decide whether the scratching is finished. The `AutoErase` command instead
 * feeds recorded texels straight to `EraseDisc` and raises the finish event itself at the end.
 */
#include "widgets/scratch/ui_erase_handler.h"

#include "platform/base/log.h"
#include "platform/reflect/class.h"
#include "ui/ui_manager.h"
#include "widgets/scratch/erase_record_point.h"

namespace zib {

using namespace kiln;

namespace {

const PropertyId kMask("_RendTex");
constexpr uint8_t kCovered = 255;
constexpr uint8_t kClear = 0;
// The mask is handled as raw bytes, so a texel's alpha is found at the texel's first byte plus
// this offset.
constexpr size_t kAlpha = offsetof(Color32, a);

}  // namespace

void UIEraseHandler::OnWake() {
    mainCamera = UIManager::GetMainCamera();
    const Ref<Texture> cover = image ? image->GetTexture() : nullptr;
    // Without a picture neither mask nor material is made, which is why `Init` and `OnCommand`
    // test `texRender`.
    if (!cover) {
        Log::Error("UIEraseHandler {0}: there is no picture to scratch off", GetGameObject().Name());
    } else {
        textureWidth = cover->Width();
        textureHeight = cover->Height();
        texRender = Make<Texture2D>(textureWidth, textureHeight);
        // Its own, because the mask is this widget's alone.
        m_Material = image->GetMaterial()->Copy();
        image->SetMaterial(m_Material);
    }
    if (const Ref<EraseRecordPoint> record = EraseRecordPoint::GetInstance()) RecordPoint = record->GetRecordPoint();
    // A recording starts empty on waking; `EraseAtScreen` then appends to it, stroke after stroke.
    if (IsRecord) RecordPointTemp.clear();
}

void UIEraseHandler::OnDestroy() {
    // Detached before it is destroyed, and only while the image still uses it, so a material
    // assigned by other code since then stays.
    if (image && image->GetMaterial() == m_Material) image->SetMaterial(nullptr);
    if (m_Material) Destroy(m_Material);
}

// Has to run after `OnWake` and before the first scratch, since it sets `textureLength`, by which
// `RefreshPercent` divides.
void UIEraseHandler::Init() {
    isFinish = false;
    eraseLength = 0;
    if (texRender) {
        const std::span<uint8_t> texels = texRender->Texels();
        for (size_t alpha = kAlpha; alpha < texels.size(); alpha += sizeof(Color32)) texels[alpha] = kCovered;
        ShowMask(0, textureHeight - 1);
    }
    isFinish = false;
    m_IsAuto = false;
    // Each side becomes a float before the product, which could overflow an `int` for a very large
    // picture.
    textureLength = static_cast<float>(textureWidth) * static_cast<float>(textureHeight);
}

// Both rows are included. The mask and the material must exist; `OnWake` makes them together.
void UIEraseHandler::ShowMask(int firstRow, int lastRow) {
    texRender->ApplyRows(firstRow, lastRow);
    m_Material->SetTexture(kMask, texRender);
}

void UIEraseHandler::OnPointerDown(PointerEventData& event) {
    if (IgnoresPointer()) return;
    // Raised before the first disc, while `OnPointerUp` is raised after the last one, so the two
    // counts differ by what the stroke cleared.
    Raise(DynamicPropertyType::OnPointerDown, eraseLength);
    tempLastPoint = event.position;
    EraseAtScreen(event.position);
}

void UIEraseHandler::OnDrag(PointerEventData& event) {
    if (IgnoresPointer()) return;
    const Vector2 gap = event.position - tempLastPoint;
    // Squares are compared, which spares a root. `tempLastPoint` moves only with a scratch, so
    // small moves add up: with `drawOffset` 10, a move of 6 is skipped (36 < 100), and another 6
    // the same way makes 12 and scratches (144).
    if (glm::dot(gap, gap) < drawOffset * drawOffset) return;
    EraseAtScreen(event.position);
    tempLastPoint = event.position;
}

void UIEraseHandler::OnPointerUp(PointerEventData& event) {
    if (IgnoresPointer()) return;
    EraseAtScreen(event.position);
    Raise(DynamicPropertyType::OnPointerUp, eraseLength);
}

void UIEraseHandler::EraseAtScreen(Vector2 screenPoint) {
    const Vector3 world = mainCamera ? mainCamera->ScreenToWorldPoint({screenPoint, 0}) : Vector3(screenPoint, 0);
    const Vector3 local = GetTransform().InverseTransformPoint(world);
    // The widget's local origin falls on the middle of the mask: on a mask of 200 by 100, the
    // local point (10.7, 20.3) becomes texel (110, 70).
    pixelPos = {Truncate(local.x) + textureWidth / 2, Truncate(local.y) + textureHeight / 2};
    // Kept before the bounds are tested, so a recording can hold points outside the mask; `Replay`
    // warns of such points.
    if (IsRecord) RecordPointTemp.push_back(pixelPos);
    EraseDisc(Truncate(pixelPos.x), Truncate(pixelPos.y));
    RefreshPercent();
}

// Returns false, and clears nothing, when the centre lies outside the mask, even if the disc would
// reach into it. With a radius of 2 an untouched spot loses 13 texels, and the corner texel (0, 0)
// loses 6. The sums are 64-bit, so a huge radius does not overflow them.
bool UIEraseHandler::EraseDisc(int x, int y) {
    if (x < 0 || y < 0 || x >= textureWidth || y >= textureHeight) return false;
    const std::span<uint8_t> texels = texRender->Texels();
    const int64_t radius = brushRadius;
    const float reach = static_cast<float>(radius) * static_cast<float>(radius);
    // Only the part of the square around the texel that lies in the mask is walked.
    const int64_t lastColumn = std::min<int64_t>(x + radius, textureWidth - 1);
    const int64_t lastRow = std::min<int64_t>(y + radius, textureHeight - 1);
    for (int64_t column = std::max<int64_t>(x - radius, 0); column <= lastColumn; ++column) {
        const auto i = static_cast<float>(column - x);
        for (int64_t row = std::max<int64_t>(y - radius, 0); row <= lastRow; ++row) {
            const auto j = static_cast<float>(row - y);
            if (i * i + j * j > reach) continue;
            uint8_t& alpha = texels[static_cast<size_t>(row * textureWidth + column) * sizeof(Color32) + kAlpha];
            // Skipping cleared texels keeps `eraseLength` a count of distinct texels, however
            // often discs overlap.
            if (alpha == kClear) continue;
            alpha = kClear;
            ++eraseLength;
        }
    }
    ShowMask(static_cast<int>(std::max<int64_t>(y - radius, 0)), static_cast<int>(lastRow));
    return true;
}

void UIEraseHandler::RefreshPercent() {
    if (isFinish) return;
    const float share = eraseLength / textureLength;
    // Halves go to the even neighbour, as the share was always rounded.
    const double rounded = std::nearbyint(static_cast<double>(share) * 100) / 100;
    tempPercent = static_cast<float>(rounded);
    if (finishPercent > rounded) return;
    // Set before the event, so it is raised once until `Init`, and a handler that calls `Init`
    // does not have its reset undone.
    isFinish = true;
    Raise(DynamicPropertyType::OnEraseFinish);
}

void UIEraseHandler::OnCommand(UIEraseCMDType command, const CommandArguments& /*arguments*/) {
    if (command != UIEraseCMDType::AutoErase) return;
    m_IsAuto = true;
    // With nothing to replay the finish event still comes, so a script waiting for it is not left
    // hanging. `m_IsAuto` stays on either way until `Init`.
    if (!RecordPoint || RecordPoint->empty() || !texRender) return Raise(DynamicPropertyType::OnEraseFinish);
    StartRoutine(Replay(*RecordPoint));
}

// Takes the points by value, because the routine runs on after `OnCommand` has returned and needs
// its own copy. It does not call `RefreshPercent`, so `tempPercent` and `isFinish` stay as they
// were.
Routine UIEraseHandler::Replay(std::vector<Vector2> points) {
    bool hasStrayPoint = false;
    for (const Vector2& point : points) {
        // `EraseDisc` stands first because `||` would skip it once a stray point had been found.
        // The flag gathers all stray points into one warning.
        hasStrayPoint = !EraseDisc(Truncate(point.x), Truncate(point.y)) || hasStrayPoint;
        // The wait follows the last point too: 50 points at 0.02 seconds take at least a second
        // before the event.
        co_await Seconds(SynsTime);
    }
    if (hasStrayPoint) Log::Warning("UIEraseHandler {0}: the recorded stroke leaves the mask", GetGameObject().Name());
    Raise(DynamicPropertyType::OnEraseFinish);
}

void UIEraseHandler::Describe(Class<UIEraseHandler>& type) {
    type.Summary(
        "A scratch-off: the finger rubs a covering picture away, and once enough of it is gone the script hears of it. "
        "The mask is a texture in memory, one texel to a local unit, centred on the widget: alpha 1 where the picture "
        "still covers, 0 where it has been scratched away. The image's material shows the cover through the mask's "
        "alpha, taken from \"_RendTex\". A scratch changes the mask in memory; the rows it touched go to the graphics "
        "device when the mask is next drawn.");
    DescribeBinding(type)
        .StoredField("image", &UIEraseHandler::image)
        .Doc("The raw image that shows the cover through the mask.")
        .StoredField("brushRadius", &UIEraseHandler::brushRadius)
        .Doc("In texels.")
        .StoredField("finishPercent", &UIEraseHandler::finishPercent)
        .Doc("The share of the cover, from 0 to 1, whose scratching away finishes it.")
        .StoredField("drawOffset", &UIEraseHandler::drawOffset)
        .Doc("The least move, in screen pixels, between two scratches of a drag.")
        .StoredField("SynsTime", &UIEraseHandler::SynsTime)
        .Doc("Seconds between two points of a replayed stroke.")
        .StoredField("IsRecord", &UIEraseHandler::IsRecord)
        .Doc("Keeps the points of every scratch in `RecordPointTemp`, for a recording.")
        .Field("eraseLength", &UIEraseHandler::eraseLength)
        .Doc("How many texels have been scratched away.")
        .Field("tempPercent", &UIEraseHandler::tempPercent)
        .Doc("The share scratched away, to two places.")
        .Field("isFinish", &UIEraseHandler::isFinish)
        .Doc("Whether enough has been scratched away; the pointer is ignored from then on.")
        .Field("m_IsAuto", &UIEraseHandler::m_IsAuto)
        .Doc("Whether the recorded stroke is being replayed; the pointer is ignored meanwhile.")
        .Field("RecordPointTemp", &UIEraseHandler::RecordPointTemp)
        .Doc("The texels scratched since the last press, in order, while `IsRecord` is on.")
        .Method("Init", &UIEraseHandler::Init)
        .Doc("Covers the picture again.");
}

KILN_CLASS(UIEraseHandler, Behaviour);
KILN_ENUM(UIEraseCMDType, AutoErase);
KILN_ENUM_SUMMARY(UIEraseCMDType, "The commands that an erase widget takes.",
                  "AutoErase: Scratches the cover off along the recorded points, one each `SynsTime` seconds, and "
                  "then raises `OnEraseFinish`; at once when nothing was recorded. No arguments.");

}  // namespace zib
