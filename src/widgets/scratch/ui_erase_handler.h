#pragma once

#include <optional>
#include <vector>

#include "platform/render/camera.h"
#include "platform/toolkit/events/handlers.h"
#include "platform/toolkit/graphics/raw_image.h"
#include "widgets/bound_widget.h"
#include "widgets/command.h"

namespace zib {

enum class UIEraseCMDType { AutoErase = 1 };

/// A scratch-off: the finger rubs a covering picture away, and once enough of it is gone the script hears of it. The
/// mask is a texture in memory, one texel to a local unit, centred on the widget: alpha 1 where the picture still
/// covers, 0 where it has been scratched away. The image's material shows the cover through the mask's alpha, taken
/// from "_RendTex". A scratch changes the mask in memory; the rows it touched go to the graphics device when the mask
/// is next drawn.
///
/// Events: `OnPointerDown` and `OnPointerUp` with the number of texels scratched away so far, and `OnEraseFinish`.
class UIEraseHandler final : public BoundWidget<>,
                             public Commanded<UIEraseCMDType>,
                             public kiln::IPointerDownHandler,
                             public kiln::IDragHandler,
                             public kiln::IPointerUpHandler {
public:
    static void Describe(kiln::Class<UIEraseHandler>& type);

    /// Covers the picture again.
    void Init();

    void OnPointerDown(kiln::PointerEventData& event) override;
    void OnDrag(kiln::PointerEventData& event) override;
    void OnPointerUp(kiln::PointerEventData& event) override;

    kiln::Handle<kiln::RawImage> image;
    int brushRadius = 50;  ///< In texels.
    float finishPercent = 0.9f;
    float drawOffset = 10;  ///< The least move, in screen pixels, between two scratches of a drag.
    float SynsTime = 0.05f;
    bool IsRecord = false;

    float eraseLength = 0;
    float tempPercent = 0;
    bool isFinish = false;
    bool m_IsAuto = false;
    std::vector<kiln::Vector2> RecordPointTemp;

private:
    void OnWake() override;
    void OnStart() override { Init(); }
    void OnDestroy() override;
    void OnCommand(UIEraseCMDType command, const CommandArguments& arguments) override;
    bool IgnoresPointer() const { return !texRender || isFinish || m_IsAuto; }

    void EraseAtScreen(kiln::Vector2 screenPoint);
    /// False for a texel outside the mask, which changes nothing.
    bool EraseDisc(int x, int y);
    /// Sends the rows that changed, at the next draw.
    void ShowMask(int firstRow, int lastRow);
    void RefreshPercent();
    kiln::Routine Replay(std::vector<kiln::Vector2> points);

    kiln::Ref<kiln::Texture2D> texRender;
    kiln::Ref<kiln::Material> m_Material;
    int textureWidth = 0;
    int textureHeight = 0;
    float textureLength = 0;
    kiln::Handle<kiln::Camera> mainCamera;
    kiln::Vector2 tempLastPoint;
    kiln::Vector2 pixelPos;
    std::optional<std::vector<kiln::Vector2>> RecordPoint;
};

}  // namespace zib
