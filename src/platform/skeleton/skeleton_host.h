#pragma once

#include <string>

#include "platform/skeleton/skeleton.h"
#include "platform/skeleton/skeleton_player.h"

namespace kiln {

/// What the two skeleton components share: a figure, its animation state, and how they start out.
class SkeletonHost {
public:
    const Ref<SkeletonDataAsset>& DataAsset() const { return m_Data; }
    /// Starts over with the new data: the figure is replaced, and the player reset.
    void SetDataAsset(Ref<SkeletonDataAsset> data);
    /// Makes the figure and sets the starting animation, as waking does. Without `overwrite`, a figure that exists
    /// stays.
    void Initialize(bool overwrite);

    /// Whether there is a figure, with its data loaded.
    bool IsReady() const { return m_Skeleton && m_Data; }
    const Ref<Skeleton>& GetSkeleton() const { return m_Skeleton; }
    /// The same one for life, so it can be listened to before there is data.
    const Ref<SkeletonPlayer>& Player() const { return m_Player; }

    /// Advances the animations and takes their pose at once. Each frame does so by its game time.
    void Update(float delta);

    float timeScale = 1;

protected:
    ~SkeletonHost() = default;

    /// The figure's quads are others than before. With `isNew` there is another figure, or none.
    virtual void OnFigureChanged(bool isNew) = 0;

    /// Null without data.
    Ref<Texture> FigureTexture() const;

    template <class T>
    static Class<T>& DescribeHost(Class<T>& type) {
        return type.StoredProperty("skeletonDataAsset", &SkeletonHost::m_Data, &SkeletonHost::SetDataAsset)
            .Doc(
                "The `SkeletonDataAsset` that the figure is made from; another one replaces the figure and resets the "
                "player.")
            .StoredField("initialSkinName", &SkeletonHost::m_InitialSkin)
            .Doc("The skin that the figure wears when it is made; empty for the data's default.")
            .StoredField("startingAnimation", &SkeletonHost::m_StartingAnimation)
            .Doc("The animation that track 0 plays when the figure is made; empty for none.")
            .StoredField("startingLoop", &SkeletonHost::m_StartingLoop)
            .Doc("Whether that animation loops.")
            .StoredField("timeScale", &SkeletonHost::timeScale)
            .Doc("A factor on the game time that the animations play by.")
            .Property("skeleton", &SkeletonHost::GetSkeleton)
            .Doc("The `Skeleton` now shown; nil before it is made or without data.")
            .Property("player", &SkeletonHost::Player)
            .Doc("The `SkeletonPlayer` that animates the figure; the same one for the component's life.")
            .Method("Initialize", &SkeletonHost::Initialize)
            .Doc(
                "Makes the figure and sets the starting animation, as waking does; without `overwrite` a figure that "
                "exists stays.",
                {"overwrite"})
            .Method("Update", &SkeletonHost::Update)
            .Doc("Advances the animations by `delta` seconds and takes their pose at once.", {"delta"});
    }

private:
    /// False when nothing has changed.
    bool TakePose();

    Ref<SkeletonDataAsset> m_Data;
    std::string m_InitialSkin;
    std::string m_StartingAnimation;
    bool m_StartingLoop = false;

    Ref<Skeleton> m_Skeleton;
    Ref<SkeletonPlayer> m_Player = Make<SkeletonPlayer>();
};

}  // namespace kiln
