/*
 * Keeps one object in proportion to the rectangle of another. CollectInfo records the reference
 * size and place, InitData finds the rectangle to follow, and OnUpdate compares its present size
 * with the reference. Nothing moves until there is a followed rectangle and a reference size with
 * two sides other than 0.
 */
#include "widgets/helpers/size_fit.h"

#include "platform/reflect/class.h"
#include "platform/scene/game_object.h"

namespace zib {

using namespace kiln;

void SizeFit::OnStart() {
    // FollowObj may be set already when the object starts; its rectangle still has to be looked
    // up.
    if (FollowObj) InitData(FollowObj);
}

void SizeFit::InitData(const Handle<GameObject>& obj) {
    if (!obj) return;
    FollowObj = obj;
    followRect = obj->FindRectTransform();
}

void SizeFit::CollectInfo() {
    const Vector3 position = GetTransform().LocalPosition();
    defPos = {position.x, position.y};
    // Without a followed rectangle only the place is taken, and the earlier reference size stays.
    if (followRect) followDefSize = followRect->SizeDelta();
}

void SizeFit::OnUpdate() {
    if (!FollowObj || !followRect) return;
    // A reference size with a side of 0 would scale by infinity.
    if (followDefSize.x == 0 || followDefSize.y == 0) return;
    const Vector2 delta = followRect->SizeDelta();
    const Vector2 rect = followRect->GetRect().Size();
    const Vector2 size{std::max(delta.x, rect.x), std::max(delta.y, rect.y)};
    // Work is done only when the size changes, so a new reference taken by CollectInfo shows no
    // effect until then.
    if (size == curFollowSize) return;
    curFollowSize = size;
    // With a reference of 100 by 50 and a present size of 200 by 75 the ratios are 2 and 1.5: the
    // scale becomes 2, and a reference place of (10, 10) becomes (20, 15). The local z is set to
    // 0.
    const Vector2 ratio = size / followDefSize;
    GetTransform().SetLocalScale(Vector3(std::max(ratio.x, ratio.y)));
    GetTransform().SetLocalPosition({ratio * defPos, 0});
}

void SizeFit::Describe(Class<SizeFit>& type) {
    type.Summary(
            "Scales and places its object as another rect grows or shrinks from its reference size: the scale follows "
            "the larger of the two ratios, and the place each ratio along its own axis.")
        .StoredField("FollowObj", &SizeFit::FollowObj)
        .Doc("The object whose rectangle is followed.")
        .Field("followRect", &SizeFit::followRect)
        .Doc("The followed rectangle, found when it starts.")
        .StoredField("defPos", &SizeFit::defPos)
        .Doc("The object's place at the reference size.")
        .StoredField("followDefSize", &SizeFit::followDefSize)
        .Doc("The followed rectangle's reference size; a side of 0 stops the following.")
        .Field("curFollowSize", &SizeFit::curFollowSize)
        .Doc("The followed rectangle's size when it was last followed.")
        .Method("InitData", &SizeFit::InitData)
        .Doc("Nil is ignored.", {"obj"})
        .Method("CollectInfo", &SizeFit::CollectInfo)
        .Doc("Takes the reference size and place from how things stand now.");
}

KILN_CLASS(SizeFit, Behaviour);

}  // namespace zib
