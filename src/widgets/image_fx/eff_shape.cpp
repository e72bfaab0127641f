/*
 * Builds a point mesh from a UI picture and hands it to a particle system as its emission shape,
 * sized to match the picture on screen. A change among the parent's children starts the work: the
 * parent passes its image to a child whose `isChanged` is still false, and the child builds the
 * mesh, places it and then switches the particles on. Enabling the child clears that flag and
 * hides the particles, so the next change of children sets the shape again. Disabling empties the
 * mesh and gives back what was loaded under `ownerId`.
 */
#include "widgets/image_fx/eff_shape.h"

#include "platform/base/strings.h"
#include "platform/reflect/class.h"
#include "resources/resource_manager.h"
#include "ui/ui_manager.h"
#include "widgets/image/polygon_click.h"

namespace zib {

using namespace kiln;

// Particles stay hidden until `SetShape` has run, so none start from the shape of an earlier use.
void EffShapeChild::OnEnable() {
    isChanged = false;
    if (particleSystem) particleSystem->GetGameObject().SetActive(false);
}

void EffShapeChild::OnDisable() {
    // With no shape set, this component has built no mesh and loaded nothing since it was enabled.
    // The flag is left as it is here; `OnEnable` resets it.
    if (!isChanged) return;
    if (particleSystem && particleSystem->shape.mesh) particleSystem->shape.mesh->Clear();
    ResourceManager::Instance().DestroyOrCancelAllAsset(ownerId);
}

void EffShapeChild::SetShape(const Handle<Graphic>& img) {
    const Handle<Texture> picture = img ? img->MainTexture() : nullptr;
    // Leaving before `isChanged` is set lets a later change of children try again once the picture
    // is there.
    if (!picture || !particleSystem) return;
    const Vector2 size = img->GetRectTransform().GetRect().Size();
    const Vector3 scale = img->GetTransform().LocalScale();
    const float rootScale = UIManager::GetUIRootSclae();
    // Converts texels to units of the UI root. With a root scale of 0.01, a 200 by 100 image at
    // scale 1 and a 400 by 200 picture, a texel becomes 0.005 on both axes.
    const Vector2 perTexel = rootScale * size / picture->Size() * Vector2(scale);

    Vector3 offset;
    ParticleShapeModule& shape = particleSystem->shape;
    shape.shapeType = ParticleSystemShapeType::Mesh;
    // `offset` is filled in by this call, so the position can be worked out only after it.
    shape.mesh = CreateMesh(Ref<Texture>(picture.Get()), offset);
    shape.position = {perTexel * Vector2(offset), 1};
    shape.scale = {perTexel, 1};
    particleSystem->GetTransform().SetLocalRotation(img->GetTransform().LocalRotation());
    isChanged = true;
    // Comes last, so that the particles wake with their mesh, position, scale and turn in place.
    particleSystem->GetGameObject().SetActive(true);
}

Ref<Mesh> EffShapeChild::CreateMesh(const Ref<Texture>& te, Vector3& pos) {
    // The polygon is looked up under the piece's name: "cat_Item" becomes "cat_Piece", and a name
    // without "_Item" stays as it is. The object is renamed too, but `ownerId` was fixed on
    // waking, so loading and release use the same owner.
    const std::string name = ReplaceAll(te->Name(), "_Item", "_Piece");
    GetGameObject().SetName(name);
    const Ref<PolygonClick::PolygonNames> names = PolygonClick::PolygonNames::GetInstance();
    const Ref<PolygonClick::PolygonData> polygon = names ? names->GetPolygonData(name, ownerId) : nullptr;
    Ref<Mesh> mesh = Make<Mesh>();
    std::vector<Vertex>& vertices = mesh->EditVertices();
    // Paths after the first are ignored. Points stay in texels, because `SetShape` scales them.
    if (polygon && !polygon->pathInfo.empty()) {
        for (const Vector2& point : polygon->pathInfo.front().points) vertices.push_back({.position = {point, 0}});
        pos = {polygon->offest, 0};
    } else {
        const auto width = static_cast<float>(te->Width());
        const auto height = static_cast<float>(te->Height());
        for (const Vector2& corner : {Vector2(0, 0), Vector2(width, 0), Vector2(0, height), Vector2(width, height)}) {
            vertices.push_back({.position = {corner, 0}});
        }
        // Moves the corner-based rectangle back by half its size: a 400 by 200 picture gives
        // (-200, -100), which centres it.
        pos = {-(te->Width() / 2), -(te->Height() / 2), 0};
    }
    mesh->RecalculateNormals();
    return mesh;
}

void EffShapeParent::OnChildrenChanged() {
    if (!image || !image->GetMaterial()) return;
    const Handle<EffShapeChild> child = GetComponentInChildren<EffShapeChild>();
    // A shape that is already set is kept, so further changes of children do not rebuild it until
    // the child is enabled again.
    if (child && !child->isChanged) child->SetShape(image);
}

void EffShapeChild::Describe(Class<EffShapeChild>& type) {
    type.Summary(
            "Particles that start on the outline of a jigsaw piece's picture: the first path of the picture's polygon, "
            "or else its rectangle. Set once each time it is enabled, by the `EffShapeParent` above it.")
        .StoredField("particleSystem", &EffShapeChild::particleSystem)
        .Doc("The particles that start on the outline.")
        .Field("isChanged", &EffShapeChild::isChanged)
        .Doc("Whether the outline has been set since the component was enabled.")
        .Field("ownerId", &EffShapeChild::ownerId)
        .Doc("The owner under which the picture's shape is loaded.")
        .Method("SetShape", &EffShapeChild::SetShape)
        .Doc("Nothing without the image's picture.", {"img"})
        .Method("CreateMesh", &EffShapeChild::CreateMesh)
        .Doc("The emission mesh for a picture, and the offset of its polygon from the picture's corner.",
             {"te", "pos"});
}

void EffShapeParent::Describe(Class<EffShapeParent>& type) {
    type.Summary("Gives its piece's outline to the particles below it, whenever its children change.")
        .StoredField("image", &EffShapeParent::image)
        .Doc("The piece's image, whose outline the particles take.");
}

KILN_CLASS(EffShapeChild, Behaviour);
KILN_CLASS(EffShapeParent, Behaviour);

}  // namespace zib
