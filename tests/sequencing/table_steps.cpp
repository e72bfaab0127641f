/*
 * Sets up a card table for the tests of table steps and gives them ways to look at the effects
 * those steps spawn. OpenSteps merges the built-in effect prefabs and sounds with the caller's
 * timelines, opens the table with them and fills in the table parts that the steps use. Play then
 * starts a timeline on a named host and finishes its loads. The remaining methods only read: they
 * find effects by the "(Clone)" at the end of their names or by id, and tell which animation is
 * running.
 */
#include "table_steps.h"

#include "effects/fx/fx_effect_manager.h"
#include "effects/movers/bezier_move.h"
#include "platform/skeleton/skeleton_graphic.h"
#include "platform/toolkit/graphics/text.h"
#include "support/sound/wave.h"

namespace zib::test {
namespace {

using namespace kiln;

/// A skeleton whose animations are these names, each a second long.
std::string Skeleton(std::initializer_list<std::string_view> animations) {
    // A comma is put before every entry but the first, which is the one that finds clips empty.
    // {"Jump", "Laugh"} gives two objects with one comma between them, and an empty list gives an
    // empty array.
    std::string clips;
    for (const std::string_view name : animations) {
        clips += Format(R"({0}{{"name": "{1}", "duration": 1}})", clips.empty() ? "" : ",", name);
    }
    return Format(R"({{"type": "SkeletonGraphic", "skeletonDataAsset": {{"type": "SkeletonDataAsset",
                       "bones": [{{"name": "root"}}], "animations": [{0}]}}}})",
                  clips);
}

// The parameters are bracketed pairs such as ["In", "Trigger"]. The one state Idle has no
// transitions, so a trigger set by a step is not used up and can still be read afterwards.
std::string Animator(std::string_view parameters) {
    return Format(R"({{"type": "Animator", "controller": {{"parameters": [{0}],
                       "layers": [{{"states": [{{"name": "Idle"}}]}}]}}}})",
                  parameters);
}

ContentFiles EffectFiles() {
    const std::string text = R"({"name": "Text", "rect": {}, "components": [{"type": "Text"}]})";
    // The texts with doubled braces pass through Format and the others do not, so Plain and the
    // splash are written with single braces. Node names such as Pivot/SuperReverse, Pivot/ClownBox
    // and BaseFxPivot/Fx are part of what the steps look for and can't be changed freely.
    ContentFiles files{
        {"Assets/Res/Fx/Steps/Head.prefab", Format(R"({{"name": "Head", "rect": {{}}, "children": [{0}]}})", text)},
        {"Assets/Res/Fx/Steps/Stack.prefab", Format(R"({{"name": "Stack", "rect": {{}}, "children": [{0}]}})", text)},
        {"Assets/Res/Fx/Steps/Plain.prefab", R"({"name": "Plain", "rect": {}})"},
        {"Assets/Res/Fx/Steps/SkipAll.prefab", Format(R"({{"name": "SkipAll", "rect": {{}}, "components": [{0}]}})",
                                                      Animator(R"(["Color", "Int"], ["HasChoose", "Bool"])"))},
        {"Assets/Res/Fx/Steps/Rebound.prefab",
         Format(R"({{"name": "Rebound", "rect": {{}}, "children": [{{"name": "Pivot", "rect": {{}}, "children": [
                    {{"name": "SuperReverse", "rect": {{}}, "components": [{0}]}}]}}]}})",
                Skeleton({"Bottom", "Left", "Top", "Right"}))},
        {"Assets/Res/Fx/Steps/Clown.prefab",
         Format(R"({{"name": "Clown", "rect": {{}}, "children": [{{"name": "Pivot", "rect": {{}}, "children": [
                    {{"name": "ClownBox", "rect": {{}}, "components": [{0}]}}]}}]}})",
                Skeleton({"Jump", "Laugh"}))},
        {"Assets/Res/Fx/Steps/Spine.prefab",
         Format(R"({{"name": "Spine", "rect": {{}}, "children": [{{"name": "Pivot", "rect": {{}}, "children": [
                    {{"name": "Spine", "rect": {{}}, "components": [{0}]}}, {{"name": "Other", "rect": {{}},
                    "components": [{0}]}}]}}]}})",
                Skeleton({"Burst", "Spin"}))},
        {"Assets/Res/Fx/Steps/Shark.prefab",
         Format(R"({{"name": "Shark", "rect": {{}}, "components": [{0}, {1}],
                    "children": [{{"name": "BaseFxPivot", "rect": {{}}, "children": [{{"name": "Fx", "rect": {{}}}}]}}]}})",
                Skeleton({"SharkFin_In", "Swim"}), Animator(R"(["In", "Trigger"])"))},
        {"Assets/Res/Fx/ZibPlay/Shark/Prefab/SharkFx_In.prefab", R"({"name": "Splash", "rect": {}})"},
    };
    // Every entry has a root name of its own, Turn1 to Turn4, so a test can tell from the name of
    // the copy which of the four paths was loaded.
    for (int entry = 1; entry <= 4; ++entry) {
        files[Format("Assets/Res/Fx/Table/Triangle{0}.prefab", entry)] =
            Format(R"({{"name": "Turn{0}", "rect": {{}}, "components": [{1}]}})", entry,
                   Animator(R"(["Bottom", "Trigger"], ["Left", "Trigger"], ["Top", "Trigger"], ["Right", "Trigger"])"));
    }
    for (const char* colour : {"Red", "Yellow", "Green", "Blue"}) {
        files[Format("Assets/Res/Sound/{0}.wav", colour)] = kiln::test::WaveFile(2);
    }
    return files;
}

}  // namespace

void TableSteps::OpenSteps(const ContentFiles& timelines) {
    ContentFiles files = EffectFiles();
    // A timeline with the same path as a built-in file replaces it, as the caller's entries are
    // written last.
    for (const auto& [path, file] : timelines) files[path] = file;
    // Everything below needs the open table: the sound manager is spawned into it, the Lua
    // function searches its window, and CardTableMgr::Current and Node read it.
    Open(files);
    Spawn(R"({"components": [{"type": "SoundManager"}]})");
    Lua(R"(function host(name) return window.transform:Find('Hosts/' .. name).gameObject end)");
    // The diving course's piles, and the colour chooser, which the table's own tests leave out.
    CardTableMgr& table = CardTableMgr::Current();
    // The four lists are filled side by side, so index 0 in each belongs to Pile1 and index 3 to
    // Pile4. The entries are appended, so OpenSteps is to be called once per table. Every pile
    // node needs the children Anchor, Clown and Clown/Text, as the results are used without a
    // check.
    for (int pile = 1; pile <= 4; ++pile) {
        const Handle<GameObject> node = Node(Format("Dive/Pile{0}", pile));
        table.CardDivePipeList.push_back(node->FindRectTransform());
        table.CardDivePipeAnchorList.push_back(node->FindChild("Anchor")->FindRectTransform());
        table.CardDiveClownList.push_back(node->FindChild("Clown"));
        table.CardDiveClownTxtList.push_back(node->FindChild("Clown/Text")->GetComponent<Text>());
    }
    Effects().ChooseColorFxPivot = Node("ChooseColorFx");
    // The table's object comes without this mover, so it is added here for the steps that move the
    // colour chooser's spine.
    table.PassColorSpineGo->AddComponent<BezierMove>();
}

void TableSteps::Play(std::string_view host, std::string_view path) {
    // The path goes to PlayTimeline as it is, so it must be the whole asset path, such as
    // Assets/Res/Steps/X.asset. Both texts are set between single quotes in Lua and must not
    // contain one. When the timeline ends, "done" joins the other entries in asked.
    Lua(Format("host('{0}'):PlayTimeline('CardEffect', '{1}', function() asked[#asked + 1] = 'done' end)", host, path));
    content.FinishLoads();
}

Handle<GameObject> TableSteps::Node(std::string_view path) const {
    return tableObject->FindChild(path);
}

std::string TableSteps::EffectsUnder(const Handle<GameObject>& node) {
    std::vector<std::string> names;
    // Only direct children are looked at, and a null node gives an empty string because the loop
    // condition tests it first.
    for (int i = 0; node && i < node->GetTransform().ChildCount(); ++i) {
        const GameObject& child = node->GetTransform().Child(i).GetGameObject();
        if (child.Name().ends_with("(Clone)") && !child.IsDestroyed()) {
            // "(Clone)" has 7 characters, so "Head(Clone)" with its 11 becomes "Head". Children
            // without that ending belong to the node itself and are passed over.
            names.emplace_back(child.Name().substr(0, child.Name().size() - 7));
        }
    }
    return Join(names, " ");
}

int TableSteps::CountEffects(std::string_view name) const {
    const std::string copy = std::string(name) + "(Clone)";
    int count = 0;
    // A lambda can't call itself by name, so it is handed itself as self. The walk starts at the
    // table's root and goes through the whole tree. The name must match in full: "Turn3" finds
    // copies of the third turn effect, while "Turn" finds none.
    const auto walk = [&](const auto& self, const GameObject& node) -> void {
        if (node.Name() == copy) ++count;
        for (int i = 0; i < node.GetTransform().ChildCount(); ++i)
            self(self, node.GetTransform().Child(i).GetGameObject());
    };
    walk(walk, *tableObject);
    return count;
}

Handle<GameObject> TableSteps::Effect(int id) {
    const Ref<FXInstance> instance = FXEffectManager::Instance().GetFXInstance(id);
    return instance ? instance->FXObject : Handle<GameObject>();
}

std::string TableSteps::Animation(const Handle<GameObject>& object) {
    // Each lookup passes null on to the next, so a null object, one without a skeleton and a
    // skeleton with nothing on track 0 all end in the empty string.
    const Handle<SkeletonGraphic> skeleton = object ? object->GetComponentInChildren<SkeletonGraphic>() : nullptr;
    const Ref<TrackEntry> entry = skeleton ? skeleton->Player()->Current(0) : nullptr;
    return entry ? entry->AnimationName() : "";
}

}  // namespace zib::test
